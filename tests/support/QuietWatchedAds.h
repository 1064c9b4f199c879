/*
 * Answers ad requests at once, inside the call, so no test has to wait for an ad to close.
 * Interstitials report themselves watched, while rewarded ads report failure.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/contracts/platform/IWatchedAdsTrackService.h"

namespace test_support {

// Shows no advertisement and counts none: every placement keeps its whole allowance.
class QuietWatchedAds : public game::IWatchedAdsTrackService {
public:
    bool ShowingAd() const override { return false; }
    // Stays 1 however many ads are requested, so an allowance cannot run out during a test.
    int GetRemainingAds(const game::RewardAdData&) override { return 1; }
    int GetTotalTripleDamageWatchedAds() override { return 0; }
    int GetTotalWatchedAds() override { return 0; }
    void ResetWatchedAds(const std::vector<std::string>&) override {}
    void ResetWatchedAds(const std::string&) override {}
    void ShowInterstitial(const std::string&) override { interstitialWatched.Raise(); }
    void ShowRewarded(const std::string&, std::function<void(bool)> done) override {
        // Calling an empty std::function throws, so a missing callback is skipped. The false means
        // no reward was earned, and adWatched is not raised.
        if (done) {
            done(false);
        }
    }
    engine::TimeSpan GetTimeLeftToResetAd(const std::string&, const std::vector<int>&) override {
        return engine::TimeSpan::Zero();
    }
    engine::Event<>& OnTimeReset() override { return timeReset; }
    engine::Event<>& OnInterstitialWatched() override { return interstitialWatched; }
    engine::Event<const std::string&>& OnAdWatched() override { return adWatched; }

    engine::Event<> timeReset;
    engine::Event<> interstitialWatched;
    engine::Event<const std::string&> adWatched;
};

}  // namespace test_support
