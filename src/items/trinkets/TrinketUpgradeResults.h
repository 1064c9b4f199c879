#pragma once

#include <string>

#include "config/balance/TrinketsRarity.h"
#include "config/records/TrinketConfig.h"

namespace game {

// What a trinket or charm upgrade answered. After a refusal the key names the first resource
// the player lacks (empty when the step cannot be bought at all) and the amount is what the
// step costs of it.
class ITrinketUpgradeResult {
public:
    virtual ~ITrinketUpgradeResult() = default;
    virtual TrinketType Type() const = 0;
    virtual const std::string& ResourceKey() const = 0;
    virtual float Amount() const = 0;
};

struct TrinketUpgradeResult final : ITrinketUpgradeResult {
    TrinketType type = TrinketType::Compass;
    TrinketsRarity rarity = TrinketsRarity::None;
    std::string resourceKey;
    float amount = 0.0f;

    TrinketType Type() const override { return type; }
    const std::string& ResourceKey() const override { return resourceKey; }
    float Amount() const override { return amount; }
};

struct CharmUpgradeResult final : ITrinketUpgradeResult {
    TrinketType type = TrinketType::Compass;
    int level = 0;
    std::string resourceKey;
    float amount = 0.0f;

    TrinketType Type() const override { return type; }
    const std::string& ResourceKey() const override { return resourceKey; }
    float Amount() const override { return amount; }
};

}  // namespace game
