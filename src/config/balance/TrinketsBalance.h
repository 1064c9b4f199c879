#pragma once

#include <vector>

#include "config/balance/ResourceData.h"
#include "config/balance/TrinketRows.h"
#include "engine/schema/Schema.h"

namespace game {

// Upgrade prices and bonuses of trinkets (by rarity) and charms (by level). Lookups take the
// first row that matches, so default rows win over added ones of the same rarity or level.
class TrinketsBalance {
public:
    bool showOffersOnlyIfTrinketsUnlocked = true;
    int premiumOfferUnlocksAtLevel = 4;
    int maxCharmLevel = 20;
    std::vector<ResourceData> trinketFirstTimeRewards{{"Ammo", 200}, {"Battery", 2}};
    std::vector<ResourceData> charmFirstTimeRewards{{"CharmBook", 5}, {"CharmPowder", 5}};
    std::vector<TrinketCost> trinketCosts;
    std::vector<balance::TrinketBonus> trinketBonuses;
    std::vector<CharmCost> charmCosts;
    std::vector<CharmBonus> charmBonuses;

    TrinketsBalance();

    // Null when no row has that rarity or level.
    const TrinketCost* GetTrinketCost(TrinketsRarity rarity) const;
    const balance::TrinketBonus* GetTrinketBonus(TrinketsRarity rarity) const;
    const CharmCost* GetCharmCost(int charmLevel) const;
    const CharmBonus* GetCharmBonus(int charmLevel) const;

    static void Describe(engine::Schema<TrinketsBalance>& schema);
};

}  // namespace game
