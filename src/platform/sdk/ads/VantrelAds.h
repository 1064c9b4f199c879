/*
 * Declares an ad module that works through the services handed to it and keeps its own load flags,
 * counters, timers and pending callbacks. Mediation, plugin, settings and host are held as
 * references, while the SDK key is held as a string of its own. The two ad loops run as detached
 * tasks, so they share state with the show and query methods through the members rather than
 * through return values. Revenue data lives in reports_, which the class fills on request and
 * exposes read-only.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/IAdMediation.h"
#include "platform/sdk/ads/AdRevenueReports.h"

namespace engine {
class IStoredSettings;
}

namespace game {

// Forward declarations are enough because the header uses these types only by reference; a source
// file that calls them has to include their headers.
class IAttributionSdk;
class IVantrelAdsHost;
class IVantrelNativePlugin;

// The SDK's ad module: keeps one interstitial and one rewarded ad loaded (reloading after
// failures with growing delays), paces interstitials by the remote rules, shows ads for named
// placements and reports their end through callbacks, keeps a bottom banner, and reports every
// step as an event. Every show that shows nothing calls its callback at once.
class VantrelAds {
public:
    static constexpr const char* kFirstInstallationKey = "firstInstallation";
    static constexpr double kTimeBetweenFetch = 35.0;
    static constexpr double kBannerDelaySeconds = 5.0;
    static constexpr double kMediationReadyLogSeconds = 10.0;

    // Copying this bundle copies the references, not the services behind them, so whoever builds
    // it must keep those services alive longer than the module.
    struct Services {
        IAdMediation& mediation;
        IAttributionSdk& attribution;
        IVantrelNativePlugin& plugin;
        engine::IStoredSettings& settings;
        IVantrelAdsHost& host;
        // The mediation SDK key, a deployment value; never logged.
        std::string sdkKey;
    };

    explicit VantrelAds(Services services);
    ~VantrelAds();
    // A copy would duplicate the pending callbacks and load flags while pointing at the same
    // services. Deleting the copies also rules out implicit moves, so the object keeps its address
    // while tasks work on it.
    VantrelAds(const VantrelAds&) = delete;
    VantrelAds& operator=(const VantrelAds&) = delete;

    void LoadRevenueData() { reports_.LoadRevenueData(); }
    // Starts the module; later calls do nothing.
    void Init();
    void InitInterstitial();
    void InitRewarded();
    void InitializeBanner();

    bool InterstitialAvailable(const std::string& placement);
    // The result comes back in two ways here, as the returned bool and through onClose;
    // ShowRewarded returns nothing, so its callback's bool is the only answer its caller gets.
    bool ShowInterstitial(const std::string& placement, std::function<void()> onClose);
    bool RewardedAvailable(const std::string& placement);
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewarded);
    void ShowBanner();
    void HideBanner();
    void StartBannerAutoRefresh();
    void StopBannerAutoRefresh();
    bool IsBannerEnabled() const;
    void ShowMediationDebugger();

    // Reads the module's own flag, which is separate from the host's SdkInitialized() about the
    // whole SDK manager.
    bool SdkInitialized() const { return adsSdkInitialized_; }
    bool BannerShowing() const { return bannerShowing_; }
    const AdRevenueReports& Reports() const { return reports_; }

private:
    engine::Task<void> StartupRoutine();
    engine::Task<void> FetchInterstitialDelay();
    engine::Task<void> FetchRewardedDelay();
    engine::Task<void> BannerRoutine();
    // Forget detaches the task, so no caller can await it. The wrapper checks no flag itself;
    // deciding that a loop may start is left to its caller.
    void StartInterstitialLoop() { FetchInterstitialDelay().Forget(); }
    void StartRewardedLoop() { FetchRewardedDelay().Forget(); }
    void FetchInterstitial();
    void FetchRewarded();
    void RegisterInterstitialHandlers();
    void RegisterRewardedHandlers();
    void RegisterBannerHandlers();
    // The strings arrive by reference and must be copied by work that outlasts the call, whereas
    // `then` arrives by value and can be moved into that work.
    void RequestAmazonBid(AdFormat format, const std::string& slotId, const std::string& adUnit,
                          const std::string& eventPrefix, std::function<void()> then);
    void CreateBannerAd();
    void SendNetworkSdkInfo();
    void SendWaterfallInfo(const std::string& eventName, const AdWaterfallInfo& waterfall);

    bool DontShowAdsByPlacement(const std::string& placement) const;
    double TimeAfterStart() const;
    double BetweenInterstitials(int adsCounter, double timeBetweenInterstitial) const;
    bool CheckingInterstitalTimeIntervals() const;
    bool ShouldShowinterstitial(const std::string& placement) const;
    bool InterstitialReady() const;
    void StoreFirstInstallation();

    IAdMediation& mediation_;
    IVantrelNativePlugin& plugin_;
    engine::IStoredSettings& settings_;
    IVantrelAdsHost& host_;
    std::string sdkKey_;
    AdRevenueReports reports_;
    // Members are destroyed in reverse order, so this source outlives the callbacks and flags
    // below it. Work that must stop before they go has to be cancelled in the destructor's body.
    engine::CancellationTokenSource lifetime_;

    bool initStarted_ = false;
    bool adsSdkInitialized_ = false;
    bool interstitialInit_ = false;
    bool bannerInit_ = false;
    bool interstitialFetching_ = false;
    bool interstitialFetched_ = false;
    bool skipStartInterstitialAds_ = false;
    double fetchRewardDelay_ = 0.0;
    double fetchInterstitialDelay_ = 0.0;
    double gameStartTime_ = 0.0;
    double timeSinceLastInterstitial_ = 0.0;
    double timeSinceLastRewarded_ = 0.0;
    std::vector<int> betweenInterstitialArray_;
    bool betweenInterstitialArrayCopied_ = false;
    int interstitalCounter_ = 0;
    int interstitialFetchCount_ = 0;
    int rewardedFetchCount_ = 0;
    // One slot per kind of ad: storing a new callback replaces the former one. Calling an empty
    // std::function throws, so a slot must be tested first.
    std::function<void()> closeInterstitialCallback_;
    std::function<void(bool)> showRewardedCallback_;
    bool rewarded_ = false;
    bool rewardedFetching_ = false;
    bool rewardedFetched_ = false;
    bool rewardedShowing_ = false;
    std::string interstitialPlacement_;
    std::string rewardedPlacement_;
    std::string bannerAdUnits_;
    std::string interstitialAdUnits_;
    std::string rewardedVideoAdUnits_;
    bool showBannerWhenReady_ = false;
    bool bannerInitialized_ = false;
    bool bannerShowing_ = false;
    bool isAmazonEnabled_ = false;
};

}  // namespace game
