#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// One trade as the trade events report it: the reward, the price in order and the partner
// (the trade type's number: 0 the trader, 1 the train).
struct TradeAnalyticsData {
    std::string rewardKey;
    int rewardAmount = 0;
    std::vector<std::pair<std::string, int>> requiredResources;
    int tradeType = 0;
};
using TradeStartedData = TradeAnalyticsData;
using TradeClaimedData = TradeAnalyticsData;

}  // namespace game
