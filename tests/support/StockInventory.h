/*
 * An inventory that builds resources from configuration when asked and logs the source of each
 * amount change.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigsService.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"

namespace test_support {

// Stock of every resource the configuration knows, made on first ask, with the sources of its
// changes in order.
class StockInventory : public FakeInventory {
public:
    explicit StockInventory(game::ConfigsService& configs) : configs_(configs) {}
    game::Resource* GetResource(const std::string& key) override {
        for (const auto& resource : stock_) {
            if (resource->Key() == key) {
                return resource.get();
            }
        }
        auto config = configs_.GetResourceBaseConfig(key);
        // An unknown key gives null and stores nothing, so the next ask looks it up again.
        if (config == nullptr) {
            return nullptr;
        }
        // The vector owns pointers, not resources, so a resource handed out earlier keeps its
        // address when the vector grows.
        auto& made = stock_.emplace_back(std::make_unique<game::Resource>(config));
        // Subscribed once, on creation, so one change adds one entry, and changes of different
        // resources share one ordered list.
        made->OnAmountChanged.Subscribe([this](game::Resource&, int, int, std::string_view source) {
            gainSources.emplace_back(source);
        });
        return made.get();
    }
    int Amount(const std::string& key) { return GetResource(key)->Amount(); }
    std::vector<std::string> gainSources;

private:
    game::ConfigsService& configs_;
    std::vector<std::unique_ptr<game::Resource>> stock_;
};

}  // namespace test_support
