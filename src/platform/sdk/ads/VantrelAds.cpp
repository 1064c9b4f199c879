/*
 * Runs interstitial, rewarded and banner ads on top of the mediation SDK and reports what happens
 * to them through the host. Init starts a routine that waits for the remote config, the mediation
 * and the SDK in turn, then sets up the formats that are enabled. For the two full-screen formats,
 * a delayed loop keeps requesting until the listener marks an ad as loaded, and closing or failing
 * to display it starts the loop again. The listeners and the show methods share the fetch flags,
 * placements, callbacks and timers, so the order in which these are set matters.
 */
#include "platform/sdk/ads/VantrelAds.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "platform/sdk/StoredWrites.h"
#include "platform/sdk/ads/AdEventTexts.h"
#include "platform/sdk/ads/IVantrelAdsHost.h"

namespace game {

namespace {

// The clock behind the ad intervals. The load retries and the banner wait use the realtime calls
// instead, so values of the two should not be subtracted from each other.
double Now() {
    return engine::Time::TimeSinceStart();
}

// A non-empty name comes back unchanged, so a name that has already been through here can be
// passed through again, as ShowRewarded does by way of RewardedAvailable.
std::string OrDefault(const std::string& placement, const char* fallback) {
    return placement.empty() ? std::string(fallback) : placement;
}

constexpr const char* kEmptyInterstitialPlacement = "int_placement_empty";
constexpr const char* kEmptyRewardedPlacement = "rew_placement_empty";

}  // namespace

VantrelAds::VantrelAds(Services services)
    : mediation_(services.mediation),
      plugin_(services.plugin),
      settings_(services.settings),
      host_(services.host),
      sdkKey_(std::move(services.sdkKey)),
      reports_(services.settings, services.attribution, services.plugin) {}

// The start-up, retry and banner routines use members after their waits, and those waits carry
// this token; cancelling it tells them that the object is going away.
VantrelAds::~VantrelAds() {
    lifetime_.Cancel();
}

void VantrelAds::Init() {
    if (initStarted_) {
        return;
    }
    // Set before the routine starts, so a second call can neither launch another routine nor reset
    // the timers.
    initStarted_ = true;
    gameStartTime_ = Now();
    timeSinceLastInterstitial_ = gameStartTime_;
    timeSinceLastRewarded_ = gameStartTime_;
    StartupRoutine().Forget();
}

engine::Task<void> VantrelAds::StartupRoutine() {
    const engine::Task<void> remote =
        engine::WaitUntil([this] { return host_.RemoteConfigInitialized(); }, lifetime_.Token());
    co_await remote;
    const VantrelAdsInternals& internals = host_.AdInternals();
    // The ad units are taken over once, after the remote config has arrived. An id that changes
    // later does not reach these members, unlike the intervals and switches that are read from the
    // host at each check.
    bannerAdUnits_ = internals.banner_id;
    interstitialAdUnits_ = internals.interstitial_id;
    rewardedVideoAdUnits_ = internals.rewarded_id;
    isAmazonEnabled_ = !internals.amazon_app_id.empty();
    if (isAmazonEnabled_) {
        mediation_.InitializeAmazon(internals.amazon_app_id);
        // The SDK may not have started yet at this point, and SendEvent would then lose the event.
        host_.SendEventAfterInit("amazon_init", "");
    }
    mediation_.SetSdkKey(sdkKey_);
    mediation_.Initialize([this] { adsSdkInitialized_ = true; });
    mediation_.SetVerboseLogging(false);

    const double readyLogAt = engine::Time::RealtimeSinceStartup() + kMediationReadyLogSeconds;
    bool readyLogged = false;
    // Both the callback's flag and the mediation's own state must agree. The loop checks them once
    // a frame and goes on waiting after the single warning, so a slow start delays the ads but
    // does not give them up.
    while (!adsSdkInitialized_ || !mediation_.IsInitialized()) {
        if (!readyLogged && engine::Time::RealtimeSinceStartup() >= readyLogAt) {
            readyLogged = true;
            engine::log::Warning("[Ads] The ad mediation is not initialized after 10 s");
        }
        const engine::Task<void> frame = engine::NextFrame(lifetime_.Token());
        co_await frame;
    }
    host_.CrashlyticsCustomKey("applovin_init", "");
    // SendNetworkSdkInfo and the banner message use SendEvent, which drops events before start-up
    // has ended, so the routine waits for the SDK first.
    const engine::Task<void> sdk =
        engine::WaitUntil([this] { return host_.SdkInitialized(); }, lifetime_.Token());
    co_await sdk;
    ShowMediationDebugger();
    SendNetworkSdkInfo();
    // NoAds holds back interstitials and banners; rewarded ads depend on their own switch alone.
    if (host_.Internals().interstitial_enabled && !host_.NoAds()) {
        InitInterstitial();
    }
    if (host_.Internals().rewarded_enabled) {
        InitRewarded();
    }
    if (!IsBannerEnabled() || host_.NoAds()) {
        // The event tells apart the two reasons for having no banner: it is sent when the config
        // disables it, and not when NoAds alone does.
        if (!IsBannerEnabled()) {
            host_.SendEvent("banner_disabled", "Banner disabled in remote config.");
        }
    } else {
        InitializeBanner();
    }
    // The gaps are copied once, as the last step. Until then BetweenInterstitials falls back to
    // the single configured gap.
    betweenInterstitialArray_ = host_.AdConfig().between_interstitial_array;
    betweenInterstitialArrayCopied_ = true;
}

void VantrelAds::ShowMediationDebugger() {
    if (host_.MediationDebuggerEnabled()) {
        mediation_.ShowMediationDebugger();
    }
}

void VantrelAds::SendNetworkSdkInfo() {
    host_.SendEvent("networks_info", ad_texts::NetworkList(mediation_.AvailableNetworks()));
}

void VantrelAds::SendWaterfallInfo(const std::string& eventName, const AdWaterfallInfo& waterfall) {
    host_.SendEvent(eventName, ad_texts::WaterfallList(waterfall));
}

// Asks Amazon for a bid before the first load of an ad unit. Success and failure both hand their
// result to the mediation and then run `then`, so a missing bid does not stop the ad from loading.
// The result has to be set before `then`, because that is what leads to the load.
void VantrelAds::RequestAmazonBid(AdFormat format, const std::string& slotId,
                                  const std::string& adUnit, const std::string& eventPrefix,
                                  std::function<void()> then) {
    AmazonBidCallbacks callbacks;
    callbacks.succeeded = [this, format, adUnit, eventPrefix, then](const std::string& response) {
        host_.SendEventAfterInit(eventPrefix + "_loaded", "");
        mediation_.SetLocalExtraParameter(format, adUnit, "amazon_ad_response", response);
        then();
    };
    callbacks.failed = [this, format, adUnit, eventPrefix, then](
                           int code, const std::string& message, const std::string& error) {
        host_.SendEventAfterInit(eventPrefix + "_error", std::to_string(code) + ": " + message);
        mediation_.SetLocalExtraParameter(format, adUnit, "amazon_ad_error", error);
        then();
    };
    if (format == AdFormat::Banner) {
        // A tablet gets the 728 by 90 banner if that size has a slot id of its own; otherwise it
        // is treated like a phone and uses 320 by 50 with the slot passed in.
        const bool tablet =
            mediation_.IsTablet() && !host_.AdInternals().amazon_banner_tablet_id.empty();
        if (tablet) {
            mediation_.RequestAmazonBanner(728, 90, host_.AdInternals().amazon_banner_tablet_id,
                                           std::move(callbacks));
        } else {
            mediation_.RequestAmazonBanner(320, 50, slotId, std::move(callbacks));
        }
        return;
    }
    mediation_.RequestAmazonVideo(320, 480, slotId, std::move(callbacks));
}

void VantrelAds::InitInterstitial() {
    if (interstitialInit_) {
        return;
    }
    // Guards against a second retry loop running beside the first.
    interstitialInit_ = true;
    // The listener goes in before anything is loaded, so that the first result already finds its
    // handler.
    RegisterInterstitialHandlers();
    const std::string& slot = host_.AdInternals().amazon_interstital_id;
    if (isAmazonEnabled_ && !slot.empty()) {
        RequestAmazonBid(AdFormat::Interstitial, slot, interstitialAdUnits_, "amazon_int",
                         [this] { StartInterstitialLoop(); });
        return;
    }
    StartInterstitialLoop();
}

void VantrelAds::InitRewarded() {
    // As with interstitials, the handlers come before the bid and the loop, since
    // FetchRewardedDelay ends only when the loaded handler sets its flag or there is no ad unit.
    RegisterRewardedHandlers();
    const std::string& slot = host_.AdInternals().amazon_rewarded_id;
    if (isAmazonEnabled_ && !slot.empty()) {
        RequestAmazonBid(AdFormat::Rewarded, slot, rewardedVideoAdUnits_, "amazon_rew",
                         [this] { StartRewardedLoop(); });
        return;
    }
    StartRewardedLoop();
}

// The delay grows by 5 s per unanswered load until it reaches the bound, where it stays for
// the rest of the run. An empty ad unit loads nothing, so the loop ends.
engine::Task<void> VantrelAds::FetchInterstitialDelay() {
    while (!interstitialFetched_ && !interstitialAdUnits_.empty()) {
        if (fetchInterstitialDelay_ < kTimeBetweenFetch) {
            // With no loads counted the wait is 0 s, after one it is 5 s, after two 10 s. A load
            // that is still pending does not raise the count, because FetchInterstitial returns
            // early, so the same wait repeats. A successful load resets the count to 0.
            fetchInterstitialDelay_ = interstitialFetchCount_ * 5.0;
        }
        const engine::Task<void> wait =
            engine::DelayRealtime(fetchInterstitialDelay_, lifetime_.Token());
        co_await wait;
        FetchInterstitial();
    }
}

// Follows the same steps as FetchInterstitialDelay with its own count and delay. FetchRewarded
// also refuses while a rewarded ad is on screen, in which case the loop just waits and tries
// again.
engine::Task<void> VantrelAds::FetchRewardedDelay() {
    while (!rewardedFetched_ && !rewardedVideoAdUnits_.empty()) {
        if (fetchRewardDelay_ < kTimeBetweenFetch) {
            fetchRewardDelay_ = rewardedFetchCount_ * 5.0;
        }
        const engine::Task<void> wait = engine::DelayRealtime(fetchRewardDelay_, lifetime_.Token());
        co_await wait;
        FetchRewarded();
    }
}

void VantrelAds::FetchInterstitial() {
    if (interstitialAdUnits_.empty() || interstitialFetched_ || interstitialFetching_) {
        return;
    }
    // The flag and the count change before Load, so a handler that runs during the call has the
    // last word on both.
    interstitialFetching_ = true;
    ++interstitialFetchCount_;
    mediation_.Load(AdFormat::Interstitial, interstitialAdUnits_);
    host_.SendAdEvent("int_fetch", "", "", "", 0.0, "", true);
}

void VantrelAds::FetchRewarded() {
    if (rewardedVideoAdUnits_.empty() || rewardedFetched_ || rewardedFetching_ ||
        rewardedShowing_) {
        return;
    }
    host_.SendAdEvent("rew_fetch", "", "", "", 0.0, "", true);
    // Marked as pending before Load for the same reason as in FetchInterstitial. RewardedAvailable
    // answers false while this flag is set.
    rewardedFetching_ = true;
    rewardedFetched_ = false;
    ++rewardedFetchCount_;
    mediation_.Load(AdFormat::Rewarded, rewardedVideoAdUnits_);
}

// Connects the mediation's interstitial results to the fetch flags, the timers, the caller's close
// callback and the events. The loaded flag ends the retry loop, and the display-failed and hidden
// handlers start it again for the next ad.
void VantrelAds::RegisterInterstitialHandlers() {
    AdFormatListener on;
    on.loaded = [this](const std::string&, const AdInfo& info) {
        interstitialFetching_ = false;
        interstitialFetched_ = true;
        interstitialFetchCount_ = 0;
        host_.SendAdEvent("int_loaded", "", info.networkName, info.networkPlacement, info.revenue,
                          ad_texts::LoadedContext(info), false);
        SendWaterfallInfo("waterfall_info_int_loaded", info.waterfall);
    };
    // No new loop is started here: the one that asked for this load is still running, since the
    // fetched flag was not set, and it tries again after its wait.
    on.loadFailed = [this](const std::string&, const AdErrorInfo& error) {
        interstitialFetching_ = false;
        interstitialFetched_ = false;
        host_.SendAdEvent("int_not_loaded", "", "", "", 0.0, ad_texts::ErrorContext(error), false);
        SendWaterfallInfo("waterfall_info_int_not_loaded", error.waterfall);
        interstitialPlacement_.clear();
    };
    on.displayFailed = [this](const std::string&, const AdErrorInfo&, const AdInfo&) {
        // The member is emptied before the callback runs. It therefore cannot run twice for one
        // ad, and a callback that shows another ad can store a new one without it being wiped
        // afterwards.
        if (auto close = std::exchange(closeInterstitialCallback_, nullptr)) {
            close();
        }
        interstitialFetching_ = false;
        interstitialFetched_ = false;
        StartInterstitialLoop();
    };
    on.displayed = [this](const std::string&, const AdInfo& info) {
        timeSinceLastInterstitial_ = Now();
        host_.SendAdEvent("int_shown", interstitialPlacement_, info.networkName,
                          info.networkPlacement, info.revenue, interstitialPlacement_, false);
    };
    on.hidden = [this](const std::string&, const AdInfo& info) {
        if (auto close = std::exchange(closeInterstitialCallback_, nullptr)) {
            close();
        }
        host_.SendAdEvent("int_closed", "", info.networkName, info.networkPlacement, info.revenue,
                          ad_texts::ImpressionContext(interstitialPlacement_, info), false);
        // Set once more on closing, so the gap to the next interstitial counts from the end of the
        // ad and the time spent watching it is not included.
        timeSinceLastInterstitial_ = Now();
        interstitialFetching_ = false;
        interstitialFetched_ = false;
        StartInterstitialLoop();
    };
    on.revenuePaid = [this](const std::string&, const AdInfo& info) {
        host_.SendAdEvent("int_paid", interstitialPlacement_, info.networkName,
                          info.networkPlacement, info.revenue,
                          ad_texts::ImpressionContext(interstitialPlacement_, info), false);
        // The true marks a full-screen ad, which adds to the revenue sum reported per ten ads.
        reports_.ReportRevenue(info, host_.Internals(), true);
    };
    on.clicked = [this](const std::string&, const AdInfo& info) {
        host_.SendAdEvent("int_clicked", "", info.networkName, info.networkPlacement, info.revenue,
                          ad_texts::ImpressionContext(interstitialPlacement_, info), false);
    };
    mediation_.SetListener(AdFormat::Interstitial, std::move(on));
}

// Does for rewarded ads what RegisterInterstitialHandlers does for interstitials, and also tracks
// whether the reward was earned. The outcome is kept in rewarded_ until the ad closes, as the
// caller is answered then and not at the moment of the reward.
void VantrelAds::RegisterRewardedHandlers() {
    AdFormatListener on;
    on.loaded = [this](const std::string&, const AdInfo& info) {
        rewardedFetching_ = false;
        rewardedFetched_ = true;
        rewardedFetchCount_ = 0;
        host_.SendAdEvent("rew_loaded", "", info.networkName, info.networkPlacement, info.revenue,
                          ad_texts::LoadedContext(info), false);
        SendWaterfallInfo("waterfall_info_rew_loaded", info.waterfall);
    };
    on.loadFailed = [this](const std::string&, const AdErrorInfo& error) {
        rewardedFetching_ = false;
        rewardedFetched_ = false;
        host_.SendAdEvent("rew_not_loaded", "", "", "", 0.0, ad_texts::RewardedErrorContext(error),
                          false);
        SendWaterfallInfo("waterfall_info_rew_not_loaded", error.waterfall);
        rewardedPlacement_.clear();
    };
    on.displayFailed = [this](const std::string&, const AdErrorInfo&, const AdInfo&) {
        // An ad that could not be displayed answers false, so the caller is not left waiting for a
        // result.
        if (auto done = std::exchange(showRewardedCallback_, nullptr)) {
            done(false);
        }
        rewardedFetched_ = false;
        rewardedShowing_ = false;
        StartRewardedLoop();
    };
    on.rewardReceived = [this](const std::string&, const AdInfo& info) {
        rewarded_ = true;
        host_.SendAdEvent("rew_shown", rewardedPlacement_, info.networkName, info.networkPlacement,
                          info.revenue, rewardedPlacement_, false);
    };
    on.hidden = [this](const std::string&, const AdInfo& info) {
        if (auto done = std::exchange(showRewardedCallback_, nullptr)) {
            // True if the reward handler ran since ShowRewarded reset the flag; an ad closed early
            // gives false.
            done(rewarded_);
        }
        host_.SendAdEvent("rew_closed", "", info.networkName, info.networkPlacement, info.revenue,
                          ad_texts::ImpressionContext(rewardedPlacement_, info), false);
        const double now = Now();
        if (now + host_.AdConfig().after_rewarded > TimeAfterStart()) {
            skipStartInterstitialAds_ = true;
            StoreFirstInstallation();
        }
        timeSinceLastRewarded_ = now;
        // Cleared before the loop starts, because FetchRewarded does nothing while it is set.
        rewardedShowing_ = false;
        StartRewardedLoop();
    };
    on.revenuePaid = [this](const std::string&, const AdInfo& info) {
        host_.SendAdEvent("rew_paid", rewardedPlacement_, info.networkName, info.networkPlacement,
                          info.revenue, ad_texts::ImpressionContext(rewardedPlacement_, info),
                          false);
        reports_.ReportRevenue(info, host_.Internals(), true);
    };
    on.clicked = [this](const std::string&, const AdInfo& info) {
        host_.SendAdEvent("rew_clicked", "", info.networkName, info.networkPlacement, info.revenue,
                          ad_texts::ImpressionContext(rewardedPlacement_, info), false);
    };
    mediation_.SetListener(AdFormat::Rewarded, std::move(on));
}

// The first entry with the placement's name decides, and any status other than exactly "on" blocks
// it, "On" included. A placement that is not listed is allowed.
bool VantrelAds::DontShowAdsByPlacement(const std::string& placement) const {
    for (const VantrelAdsPlacments& entry : host_.Placements()) {
        if (entry.placement == placement) {
            return entry.status != "on";
        }
    }
    return false;
}

// Until the first-installation key is stored, the first-start wait applies if it is above 0; with
// 0 or less, the ordinary wait is used from the beginning.
double VantrelAds::TimeAfterStart() const {
    const VantrelAdsConfig& config = host_.AdConfig();
    if (settings_.GetInt(kFirstInstallationKey) == 0 && config.after_first_start > 0) {
        return config.after_first_start;
    }
    return config.after_start;
}

// The n-th gap applies after the n-th interstitial of the run. With gaps of 30, 60 and 90, a
// counter of 1 gives 30 and 3 gives 90; 0 and 4 fall outside the array and give the single
// configured gap.
double VantrelAds::BetweenInterstitials(int adsCounter, double timeBetweenInterstitial) const {
    if (!betweenInterstitialArrayCopied_ || adsCounter == 0 ||
        static_cast<int>(betweenInterstitialArray_.size()) < adsCounter) {
        return timeBetweenInterstitial;
    }
    return betweenInterstitialArray_[adsCounter - 1];
}

// Works in two phases. Before skipStartInterstitialAds_ is set, only the time since Init counts:
// with a wait of 60 and Init at 2, ads are allowed from 62. Afterwards the gap since the last
// interstitial and the gap since the last rewarded ad must both have passed.
bool VantrelAds::CheckingInterstitalTimeIntervals() const {
    const double now = Now();
    if (!skipStartInterstitialAds_) {
        return now - gameStartTime_ >= TimeAfterStart();
    }
    const VantrelAdsConfig& config = host_.AdConfig();
    return now - timeSinceLastInterstitial_ >=
               BetweenInterstitials(interstitalCounter_, config.between_interstitial) &&
           now - timeSinceLastRewarded_ >= config.after_rewarded;
}

// A pending load also answers false here, before the mediation is asked whether an ad is ready.
bool VantrelAds::ShouldShowinterstitial(const std::string& placement) const {
    return adsSdkInitialized_ && !interstitialFetching_ && !DontShowAdsByPlacement(placement) &&
           CheckingInterstitalTimeIntervals();
}

bool VantrelAds::InterstitialReady() const {
    return adsSdkInitialized_ && !interstitialAdUnits_.empty() &&
           mediation_.IsReady(AdFormat::Interstitial, interstitialAdUnits_);
}

bool VantrelAds::InterstitialAvailable(const std::string& placement) {
    // An empty name is replaced before the checks, so the remote placement list can switch off
    // unnamed calls through the substitute name.
    const std::string named = OrDefault(placement, kEmptyInterstitialPlacement);
    return adsSdkInitialized_ && ShouldShowinterstitial(named) && InterstitialReady();
}

void VantrelAds::StoreFirstInstallation() {
    // Reading first spares a write and a flush at each later interstitial.
    if (settings_.GetInt(kFirstInstallationKey) != 1) {
        StoreAndFlush(settings_, engine::WriteBatch().SetInt(kFirstInstallationKey, 1),
                      kFirstInstallationKey);
    }
}

// Returns whether an ad was started. If not, onClose has already run by the time this returns; if
// so, it is kept until the hidden or display-failed handler takes it. Callers can therefore resume
// from onClose in both cases and must not resume a second time on a false result.
bool VantrelAds::ShowInterstitial(const std::string& placement, std::function<void()> onClose) {
    const std::string named = OrDefault(placement, kEmptyInterstitialPlacement);
    bool shows = adsSdkInitialized_ && !host_.NoAds();
    // A switched-off interstitial also gives the caller its close: its showing state ends there.
    if (shows && host_.AdConfig().disable_interstitial) {
        shows = false;
    } else if (shows && !ShouldShowinterstitial(named)) {
        shows = false;
    } else if (shows && !InterstitialReady()) {
        // Reached when the placement and the intervals allowed an ad, so the event stands for a
        // missing ad and not for one that was held back.
        host_.SendAdEvent("int_nofill", named, "", "", 0.0, named, true);
        shows = false;
    }
    if (!shows) {
        if (onClose) {
            onClose();
        }
        return false;
    }
    // The callback and the placement are stored before Show, because the handlers read them and
    // may run as soon as the ad is started.
    closeInterstitialCallback_ = std::move(onClose);
    interstitialPlacement_ = named;
    host_.SendAdEvent("int_start", named, "", "", 0.0, named, false);
    // Ends the start phase: from now on the gaps between ads apply instead of the wait after Init.
    skipStartInterstitialAds_ = true;
    StoreFirstInstallation();
    interstitialFetched_ = false;
    mediation_.Show(AdFormat::Interstitial, interstitialAdUnits_, named);
    timeSinceLastInterstitial_ = Now();
    // Moves on to the next gap, so after the first interstitial the first array entry applies.
    ++interstitalCounter_;
    return true;
}

// Neither NoAds nor the time intervals are checked, so a rewarded ad can be offered at any time
// once one is ready and its placement is not switched off.
bool VantrelAds::RewardedAvailable(const std::string& placement) {
    const std::string named = OrDefault(placement, kEmptyRewardedPlacement);
    return adsSdkInitialized_ && !rewardedFetching_ && !DontShowAdsByPlacement(named) &&
           !rewardedVideoAdUnits_.empty() &&
           mediation_.IsReady(AdFormat::Rewarded, rewardedVideoAdUnits_);
}

void VantrelAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewarded) {
    const std::string named = OrDefault(placement, kEmptyRewardedPlacement);
    if (!adsSdkInitialized_ || !RewardedAvailable(named)) {
        // A refusal is answered at once with false, so the caller gets a result through the
        // callback on this path too.
        if (onRewarded) {
            onRewarded(false);
        }
        return;
    }
    rewardedPlacement_ = named;
    rewardedShowing_ = true;
    host_.SendAdEvent("rew_start", named, "", "", 0.0, named, false);
    showRewardedCallback_ = std::move(onRewarded);
    // Reset before Show; otherwise a reward from an earlier ad would count for this one.
    rewarded_ = false;
    rewardedFetched_ = false;
    mediation_.Show(AdFormat::Rewarded, rewardedVideoAdUnits_, named);
    timeSinceLastRewarded_ = Now();
}

// The use_banner_version_settings switch picks which of the two remote settings decides; the other
// is then ignored, not combined with it.
bool VantrelAds::IsBannerEnabled() const {
    return host_.Internals().use_banner_version_settings ? host_.AdInternals().banner_enabled
                                                         : host_.Internals().banner_enabled;
}

void VantrelAds::InitializeBanner() {
    if (bannerInit_) {
        return;
    }
    bannerInit_ = true;
    BannerRoutine().Forget();
}

engine::Task<void> VantrelAds::BannerRoutine() {
    // Checks all its conditions itself, so it does not rely on being started at the end of
    // StartupRoutine.
    const engine::Task<void> ready = engine::WaitUntil(
        [this] {
            return host_.SdkInitialized() && adsSdkInitialized_ && mediation_.IsInitialized();
        },
        lifetime_.Token());
    co_await ready;
    const engine::Task<void> wait = engine::DelayRealtime(kBannerDelaySeconds, lifetime_.Token());
    co_await wait;
    // NoAds is read again because it can change during the waits above.
    if (bannerAdUnits_.empty() || bannerShowing_ || host_.NoAds()) {
        co_return;
    }
    RegisterBannerHandlers();
    const std::string& slot = host_.AdInternals().amazon_banner_id;
    if (isAmazonEnabled_ && !slot.empty()) {
        // With a bid the banner is created in the callback, possibly after banner_init has been
        // sent below; without one it exists before that event.
        RequestAmazonBid(AdFormat::Banner, slot, bannerAdUnits_, "amazon_banner",
                         [this] { CreateBannerAd(); });
    } else {
        CreateBannerAd();
    }
    host_.SendAdEvent("banner_init", "", "", "", 0.0, "", true);
}

void VantrelAds::RegisterBannerHandlers() {
    AdFormatListener on;
    on.loadFailed = [this](const std::string&, const AdErrorInfo& error) {
        host_.SendAdEvent("banner_not_loaded", "", "", "", 0.0, ad_texts::ErrorContext(error),
                          true);
        SendWaterfallInfo("waterfall_info_banner_not_loaded", error.waterfall);
    };
    on.clicked = [this](const std::string&, const AdInfo& info) {
        host_.SendAdEvent("banner_clicked", "", info.networkName, info.networkPlacement,
                          info.revenue, ad_texts::BannerContext(info), true);
    };
    // A paid banner impression sends both the shown and the paid event. The false passed to
    // ReportRevenue keeps banners out of the sum per ten full-screen ads.
    on.revenuePaid = [this](const std::string&, const AdInfo& info) {
        host_.SendAdEvent("banner_shown", "banner", info.networkName, info.networkPlacement,
                          info.revenue, "", true);
        host_.SendAdEvent("banner_paid", "banner", info.networkName, info.networkPlacement,
                          info.revenue, ad_texts::BannerContext(info), false);
        reports_.ReportRevenue(info, host_.Internals(), false);
    };
    mediation_.SetListener(AdFormat::Banner, std::move(on));
}

void VantrelAds::CreateBannerAd() {
    // Must be set before ShowBanner is called below, which would otherwise just note the request
    // again and return.
    bannerInitialized_ = true;
    mediation_.CreateBanner(bannerAdUnits_, "#FFFFFFFF");
    if (showBannerWhenReady_) {
        ShowBanner();
        showBannerWhenReady_ = false;
        bannerShowing_ = true;
    }
}

// A call made before the banner exists is remembered and carried out by CreateBannerAd, so callers
// need not wait for start-up. Later calls do nothing if the banner is already showing, disabled by
// the config or ruled out by NoAds.
void VantrelAds::ShowBanner() {
    if (!bannerInitialized_) {
        showBannerWhenReady_ = true;
        return;
    }
    if (host_.NoAds() || host_.AdConfig().disable_banner || bannerShowing_) {
        return;
    }
    mediation_.ShowBanner(bannerAdUnits_);
    bannerShowing_ = true;
}

void VantrelAds::HideBanner() {
    if (bannerInitialized_ && bannerShowing_) {
        host_.SendAdEvent("banner_hide", "", "", "", 0.0, "", true);
        mediation_.HideBanner(bannerAdUnits_);
    }
    // ShowBanner returns early while this flag is true, so it has to be cleared for the banner to
    // come back.
    bannerShowing_ = false;
}

void VantrelAds::StartBannerAutoRefresh() {
    // Without a created and showing banner the call is dropped, not remembered for later as
    // ShowBanner does.
    if (bannerInitialized_ && bannerShowing_) {
        mediation_.StartBannerAutoRefresh(bannerAdUnits_);
    }
}

void VantrelAds::StopBannerAutoRefresh() {
    if (bannerInitialized_ && bannerShowing_) {
        mediation_.StopBannerAutoRefresh(bannerAdUnits_);
    }
}

}  // namespace game
