#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/format/DateTime.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class GameSaveDataV2;
class IRewardedService;
class ISaveDataService;
class ITimeService;
class IVantrelFacade;
struct WatchedAdsData;

// Counts rewarded ads per placement in the main save as the rewarded service grants them,
// resets a placement's count once one of its reset hours (of the time service's clock) has
// passed, and is the game's one path to show an advertisement through the SDK's facade.
class WatchedAdsTrackService final : public IWatchedAdsTrackService,
                                     public IAsyncInitializable,
                                     public engine::IDisposable {
public:
    static constexpr const char* kTripleDamageIdentifier = "triple_damage_reward";

    using Deps = engine::Deps<IRewardedService, ISaveDataService, ITimeService, IVantrelFacade>;
    using Contracts =
        engine::Contracts<IWatchedAdsTrackService, IAsyncInitializable, engine::IDisposable>;

    WatchedAdsTrackService(IRewardedService& rewardedService, ISaveDataService& saveDataService,
                           ITimeService& timeService, IVantrelFacade& vantrel);
    ~WatchedAdsTrackService() override;
    WatchedAdsTrackService(const WatchedAdsTrackService&) = delete;
    WatchedAdsTrackService& operator=(const WatchedAdsTrackService&) = delete;

    engine::Task<void> InitializeAsync() override;
    void Dispose() override;
    bool Initialized() const { return initialized_; }

    bool ShowingAd() const override { return showingAd_; }
    int GetRemainingAds(const RewardAdData& adData) override;
    int GetTotalTripleDamageWatchedAds() override;
    int GetTotalWatchedAds() override;
    void ResetWatchedAds(const std::vector<std::string>& identifiers) override;
    void ResetWatchedAds(const std::string& limitKey) override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> done) override;
    engine::TimeSpan GetTimeLeftToResetAd(const std::string& identifier,
                                          const std::vector<int>& resetHours) override;
    engine::Event<>& OnTimeReset() override { return timeReset_; }
    engine::Event<>& OnInterstitialWatched() override { return interstitialWatched_; }
    engine::Event<const std::string&>& OnAdWatched() override { return adWatched_; }

    // When the count of an ad last counted at `lastClickTime` (Unix seconds) resets.
    engine::DateTime GetNextAdResetTime(std::int64_t lastClickTime,
                                        const std::vector<int>& resetTimes);
    bool CanAdLimitBeReset(std::int64_t lastClickTime, const std::vector<int>& resetTimes);

private:
    void RewardedAdWatched(const std::string& identifier);
    void ResetEntry(WatchedAdsData& entry);
    // Reset hours outside 0-23 are left out (logged once per list).
    std::vector<int> ValidHours(const std::vector<int>& resetTimes);

    IRewardedService& rewardedService_;
    ISaveDataService& saveDataService_;
    ITimeService& timeService_;
    IVantrelFacade& vantrel_;
    engine::Event<> timeReset_;
    engine::Event<> interstitialWatched_;
    engine::Event<const std::string&> adWatched_;
    engine::SubscriptionId rewardedGive_ = 0;
    std::vector<std::vector<int>> reportedHours_;
    bool subscribed_ = false;
    bool initialized_ = false;
    bool showingAd_ = false;
};

}  // namespace game
