#pragma once

#include <map>
#include <memory>
#include <string>

#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"

namespace test_support {

// A stock of any key, empty until a test sets it, made on first ask.
class KeyedStock : public FakeInventory {
public:
    game::Resource* GetResource(const std::string& key) override {
        auto& held = stock[key];
        if (!held) {
            held = std::make_shared<game::Resource>(key, 0);
        }
        return held.get();
    }
    void Hold(const std::string& key, int amount) { GetResource(key)->SetCount(amount); }

    std::map<std::string, std::shared_ptr<game::Resource>> stock;
};

}  // namespace test_support
