#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/records/IItem.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Event.h"

namespace game {

// A whole-number stock of one resource kind, named by its configuration's key. It changes only
// through Add and TrySpend, which raise OnAmountChanged with (resource, new amount, signed
// change, source). Serves the inventory and free-standing tallies alike.
class Resource : public IItem {
public:
    static constexpr std::string_view INITIALIZATION_SOURCE = "initialization";

    explicit Resource(std::shared_ptr<const ResourceBaseConfig> config, int amount = 0);
    // A stock without a configuration: it counts, only its gain lines are skipped.
    Resource(std::string key, int amount);

    const std::string& Key() const { return key_; }
    int Amount() const { return amount_; }
    void SetIsNew(bool isNew) { isNew_ = isNew; }
    const ResourceBaseConfig* Config() const { return config_.get(); }
    const std::shared_ptr<const ResourceBaseConfig>& GetResourceConfig() const { return config_; }

    // Adds up to the 32-bit limit; a negative count is refused (logged, no change, no event),
    // since it would be a spend without the affordability check.
    void Add(int count, std::string_view source);
    // Takes the count when the stock covers it. A negative count is refused like Add's.
    bool TrySpend(int count, std::string_view source);
    bool CanAfford(int count) const;

    engine::Event<Resource&, int, int, std::string_view> OnAmountChanged;

    int Count() const override { return amount_; }
    void SetCount(int count) override { amount_ = count; }
    int Level() const override { return 0; }
    std::string UniqueId() const override { return key_; }
    bool IsNew() const override { return isNew_; }
    QualityGrade Quality() const override { return QualityGrade::Default(); }
    void SetQuality(QualityGrade quality) override;
    const IItemConfig* ItemConfig() const override { return config_.get(); }

    std::string ToString() const { return std::to_string(amount_); }
    explicit operator int() const { return amount_; }

    // By key, whatever the amounts.
    friend bool operator==(const Resource& a, const Resource& b) { return a.key_ == b.key_; }

private:
    bool RefusesNegative(int count, std::string_view operation) const;

    std::string key_;
    int amount_ = 0;
    bool isNew_ = false;
    std::shared_ptr<const ResourceBaseConfig> config_;
};

// An equipment token carried as a resource (merging and refunds).
class Token : public Resource {
public:
    Token(std::shared_ptr<const TokenResourceConfig> config, int amount)
        : Resource(std::move(config), amount) {}
};

}  // namespace game

template <>
struct std::hash<game::Resource> {
    std::size_t operator()(const game::Resource& resource) const noexcept {
        return std::hash<std::string>{}(resource.Key());
    }
};
