#pragma once

#include <optional>

#include "config/records/TrinketConfig.h"
#include "engine/core/Event.h"
#include "items/trinkets/ResourcePrice.h"
#include "items/trinkets/TrinketBonus.h"
#include "items/trinkets/TrinketUpgradeEvents.h"
#include "items/trinkets/TrinketUpgradeResults.h"

namespace game {

// Trinkets bought up one rarity at a time with "Ammo", "Battery" and "DogTag".
class ITrinketsUpgradeService {
public:
    virtual ~ITrinketsUpgradeService() = default;
    // Raised after the upgrade is saved, before the analytics sends.
    virtual engine::Event<const TrinketUpgradeData&>& OnTrinketUpgraded() = 0;
    // None at the maximum rarity or without a cost row for the step.
    virtual std::optional<trinkets::ResourcePrice> GetTrinketPrice(TrinketType type) = 0;
    virtual TrinketBonus GetTrinketBonus(TrinketType type) = 0;
    // Spends the price and raises the rarity; a refusal spends nothing and names the first
    // missing resource.
    virtual bool TryUpgrade(TrinketType type, TrinketUpgradeResult& result) = 0;
    virtual bool CanBeUpgraded(TrinketType type) = 0;
    virtual bool IsAnyTrinketCanBeUpgraded() = 0;
    virtual bool IsAnyTrinketsUpgradedToLevel(int level) = 0;
    virtual bool IsTrinketMaxRarity(TrinketType type) = 0;
};

}  // namespace game
