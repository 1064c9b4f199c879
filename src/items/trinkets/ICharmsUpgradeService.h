#pragma once

#include <optional>
#include <vector>

#include "config/records/TrinketConfig.h"
#include "engine/core/Event.h"
#include "items/trinkets/ResourcePrice.h"
#include "items/trinkets/TrinketBonus.h"
#include "items/trinkets/TrinketUpgradeEvents.h"
#include "items/trinkets/TrinketUpgradeResults.h"

namespace game {

// The three charms of each trinket, bought up one level at a time with "CharmBook" and
// "CharmPowder", whatever the trinket's rarity. A charm index outside 0 to 2 is refused.
class ICharmsUpgradeService {
public:
    virtual ~ICharmsUpgradeService() = default;
    virtual bool IsMaxLevel(TrinketType type, int charmIndex) = 0;
    // One entry per stat the charm's configuration lists, in its order.
    virtual std::vector<TrinketBonus> GetCharmBonus(TrinketType type, int charmIndex) = 0;
    // None at the maximum level or without a cost row for the step.
    virtual std::optional<trinkets::ResourcePrice> GetCharmPrice(TrinketType type,
                                                                 int charmIndex) = 0;
    virtual bool TryUpgrade(TrinketType type, int charmIndex, CharmUpgradeResult& result) = 0;
    // Raised after the upgrade is saved and the charm totals are refilled.
    virtual engine::Event<const CharmUpgradeData&>& OnCharmUpgraded() = 0;
    virtual bool CanBeUpgraded(TrinketType type, int charmIndex) = 0;
    virtual bool IsAnyCharmCanBeUpgraded() = 0;
};

}  // namespace game
