/*
 * Refuses each attempt to earn a reward, so tests can follow the path where the player gets
 * nothing. Gem and ticket attempts fail as unaffordable, ad attempts as unavailable, and the
 * reward callback passed in is dropped without being called.
 */
#pragma once

#include <string>
#include <string_view>

#include "economy/rewarded/IRewardedService.h"

namespace test_support {

// No ad is ever ready and nothing is affordable; a resource's gems are worth nothing.
class QuietRewarded : public game::IRewardedService {
public:
    game::RewardedResult TryGetRewardForGems(std::string_view, int, std::string_view,
                                             Reward) override {
        return game::RewardedResult::CanNotAfford;
    }
    game::RewardedResult TryGetRewardForSkippingWithTickets(std::string_view, int, std::string_view,
                                                            Reward) override {
        return game::RewardedResult::CanNotAfford;
    }
    game::RewardedResult TryGetRewardForWatchingAd(const std::string&, Reward,
                                                   const game::RewardAdData&) override {
        return game::RewardedResult::AdNotAvailable;
    }
    game::RewardedResult TrySkipForWatchingAd(const std::string&, Reward,
                                              const game::RewardAdData&) override {
        return game::RewardedResult::AdNotAvailable;
    }
    bool RewardedAdAvailable(const std::string&) override { return false; }
    // A cost of 0 does not make a skip succeed: TryGetRewardForGems refuses whatever the amount.
    int GetGemsCostForSkip(int) override { return 0; }
    int GetResourceAmountForSpecificGemCost(const game::ResourceBaseConfig&, int) override {
        return 0;
    }
    void InjectWatchAdServiceLate(game::IWatchedAdsTrackService&) override {}
    engine::Event<const std::string&>& OnRewardedGive() override { return given; }

    // Not raised by any method here, since no reward is given; a test raises it to play a reward
    // granted elsewhere.
    engine::Event<const std::string&> given;
};

}  // namespace test_support
