#pragma once

#include <functional>
#include <string>

#include "foundation/contracts/shop/RewardAdData.h"

namespace game {

// A timer offered for shortening by ad, tickets or gems. Each applied skip passes the new,
// earlier start time text ("yyyy/MM/dd HH:mm:ss") to onStartTimeUpdated.
struct PaidSkipProgressRequest {
    std::string startTime;
    int duration = 0;
    std::function<void(const std::string&)> onStartTimeUpdated;
    std::string skipWithWatchAdAnalyticsKey;
    std::string skipWithGemsAnalyticKey;
    std::string source;
    RewardAdData adData;
};

// A resource offered up to an amount; the dialog grants what is missing, then calls back.
struct PaidGetResourceRequest {
    std::string missingResourceKey;
    int totalAmountNeeded = 0;
    std::string watchAdAnalyticsKey;
    std::string getForGemsAnalyticKey;
    std::string source;
    RewardAdData adData;
    std::function<void()> onResourceGet;
};

// The shop's paid skip-progress and get-resource dialogs of the current scene, for the
// features below the shop that offer them.
class IPaidSkipDialogs {
public:
    virtual ~IPaidSkipDialogs() = default;
    virtual void OpenPaidSkipProgress(PaidSkipProgressRequest request) = 0;
    virtual void OpenPaidGetResource(PaidGetResourceRequest request) = 0;
};

}  // namespace game
