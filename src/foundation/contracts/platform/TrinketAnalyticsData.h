#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// The resources an upgrade spent, by key, in price order (zero amounts included).
using SpentResources = std::vector<std::pair<std::string, int>>;

// "trinkets_upgrade": the trinket, its rarity before and after (by number) and what it cost.
struct TrinketUpgradeAnalyticsData {
    std::string Trinket;
    int RarityBefore = 0;
    int RarityAfter = 0;
    SpentResources Spent;

    friend bool operator==(const TrinketUpgradeAnalyticsData&,
                           const TrinketUpgradeAnalyticsData&) = default;
};

// "charms_upgrade": the trinket, the charm's slot and new level and what it cost.
struct CharmUpgradeAnalyticsData {
    std::string Trinket;
    int CharmIndex = 0;
    int CharmLevel = 0;
    SpentResources Spent;

    friend bool operator==(const CharmUpgradeAnalyticsData&,
                           const CharmUpgradeAnalyticsData&) = default;
};

}  // namespace game
