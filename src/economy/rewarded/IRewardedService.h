#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "economy/rewarded/RewardedResult.h"
#include "engine/core/Event.h"

namespace game {

class IWatchedAdsTrackService;
class ResourceBaseConfig;
struct RewardAdData;

// Pays for a reward or a timer skip with gems, speed-up tickets or a rewarded advertisement,
// and prices skips in gems. The reward (may be empty) runs only once the payment succeeded;
// nothing here throws towards the caller.
class IRewardedService {
public:
    using Reward = std::function<void()>;

    virtual ~IRewardedService() = default;
    // CanNotAfford (nothing spent) when the gems do not cover the amount or it is negative.
    virtual RewardedResult TryGetRewardForGems(std::string_view analyticKey, int gemsAmount,
                                               std::string_view source, Reward reward) = 0;
    // Like the gems, and the SDK event named `analyticKey` is sent on success.
    virtual RewardedResult TryGetRewardForSkippingWithTickets(std::string_view analyticKey,
                                                              int ticketsAmount,
                                                              std::string_view source,
                                                              Reward reward) = 0;
    // Free for a premium player; otherwise AdNotAvailable (nothing raised, nothing run) while
    // no advertisement is ready or no tracker was handed over. A request accepted raises
    // OnRewardedGive with the placement's identifier at once.
    virtual RewardedResult TryGetRewardForWatchingAd(const std::string& rewardedAdKey,
                                                     Reward reward, const RewardAdData& adData) = 0;
    virtual RewardedResult TrySkipForWatchingAd(const std::string& rewardedAdKey, Reward reward,
                                                const RewardAdData& adData) = 0;
    virtual bool RewardedAdAvailable(const std::string& adKey) = 0;
    // The minute cost per whole minute, plus 1 gem for a part minute; 0 for no time left.
    virtual int GetGemsCostForSkip(int skipSecondsAmount) = 0;
    // How much of the resource the gems buy at its price, rounded up.
    virtual int GetResourceAmountForSpecificGemCost(const ResourceBaseConfig& resourceConfig,
                                                    int cost) = 0;
    virtual void InjectWatchAdServiceLate(IWatchedAdsTrackService& tracker) = 0;
    virtual engine::Event<const std::string&>& OnRewardedGive() = 0;
};

}  // namespace game
