/*
 * Turns upgrade events into analytics records, with the paid packs flattened to key and amount
 * pairs in price order.
 */
#include "items/trinkets/TrinketAnalytics.h"

#include "foundation/utils/EnumInfo.h"

namespace game {
namespace {

SpentResources Spent(const trinkets::ResourcePrice& price) {
    SpentResources spent;
    for (const ResourcePack& pack : price.resourcePacks) {
        spent.emplace_back(pack.resource.Key(), pack.amount);
    }
    return spent;
}

}  // namespace

TrinketUpgradeAnalyticsData ToAnalytics(const TrinketUpgradeData& data) {
    // The entry already holds its new rarity, so the old one is worked back as one step lower: 5
    // is sent as 4 to 5.
    const int after = static_cast<int>(data.Trinket.rarity);
    return {EnumText(data.Trinket.type), after - 1, after, Spent(data.TrinketPrice)};
}

CharmUpgradeAnalyticsData ToAnalytics(const CharmUpgradeData& data) {
    return {EnumText(data.Type), data.CharmIndex, data.CharmLevel, Spent(data.CharmPrice)};
}

}  // namespace game
