#pragma once

#include "foundation/contracts/platform/TrinketAnalyticsData.h"
#include "items/trinkets/TrinketUpgradeEvents.h"

namespace game {

// The analytics forms of the upgrade events: names for types, numbers for rarities.
TrinketUpgradeAnalyticsData ToAnalytics(const TrinketUpgradeData& data);
CharmUpgradeAnalyticsData ToAnalytics(const CharmUpgradeData& data);

}  // namespace game
