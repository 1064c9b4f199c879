#include "platform/sdk/VantrelManager.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "platform/sdk/StoredWrites.h"
#include "platform/sdk/VantrelAdjust.h"
#include "platform/sdk/VantrelCrossPromo.h"
#include "platform/sdk/VantrelSavedSettings.h"
#include "platform/sdk/VantrelStoredKeys.h"
#include "platform/sdk/ads/VantrelAds.h"
#include "platform/sdk/ads/VantrelManagerAdsHost.h"

namespace game {

namespace k = vantrel_keys;

namespace {

bool TimedOut(double deadline) {
    return engine::Time::RealtimeSinceStartup() >= deadline;
}

}  // namespace

VantrelManager::VantrelManager(IVantrelNativePlugin& plugin, engine::IStoredSettings& settings,
                               engine::IHttpClient& http, const DeviceFacts& device,
                               const VantrelConfig& config, const BuiltInTexts& builtInTexts,
                               IAdMediation& mediation, IAttributionSdk& attribution)
    : plugin_(plugin),
      attribution_(attribution),
      settings_(settings),
      device_(device),
      config_(config),
      vantrelSavePath_(std::filesystem::path(engine::Application::PersistentDataPath()) /
                       VantrelSavedSettings::kFileName),
      files_(engine::Application::PersistentDataPath()),
      localization_(device),
      remote_({.http = http,
               .settings = settings,
               .config = config,
               .device = device,
               .state = state_,
               .localization = localization_,
               .builtInTexts = builtInTexts,
               .files = files_,
               .gameConfig = remoteConfig_,
               .lifetime = lifetime_.Token()}),
      platform_(plugin, settings, state_, remote_.GameInternalSettings()),
      server_(http, config),
      offline_(server_, settings, platform_, remote_.GameInternalSettings()),
      info_(config, state_, plugin),
      adsHost_(std::make_unique<VantrelManagerAdsHost>(*this)),
      ads_(std::make_unique<VantrelAds>(VantrelAds::Services{.mediation = mediation,
                                                             .attribution = attribution,
                                                             .plugin = plugin,
                                                             .settings = settings,
                                                             .host = *adsHost_,
                                                             .sdkKey = config.maxSdkKey})),
      adjust_(std::make_unique<VantrelAdjust>(attribution, *this)),
      crossPromo_(std::make_unique<VantrelCrossPromo>(http, config.endpoint, lifetime_.Token())) {
    focusSubscription_ = engine::Application::OnFocusChanged().Subscribe(
        [this](bool focused) { OnFocusChanged(focused); });
    pauseSubscription_ = engine::Application::OnPauseChanged().Subscribe(
        [this](bool paused) { OnPauseChanged(paused); });
}

VantrelManager::~VantrelManager() {
    Dispose();
}

void VantrelManager::Dispose() {
    if (focusSubscription_ != 0) {
        engine::Application::OnFocusChanged().Unsubscribe(focusSubscription_);
        engine::Application::OnPauseChanged().Unsubscribe(pauseSubscription_);
        focusSubscription_ = 0;
        pauseSubscription_ = 0;
    }
    offline_.CancelOfflineTask();
    lifetime_.Cancel();
}

int VantrelManager::CurrentTimestampInSeconds() {
    return static_cast<int>(std::nearbyint(engine::WallClock::Current().UtcNow()));
}

// The start-up's values wait for one durable write at the end of the start-up routine: a sync
// each would cost more than the boot's other work on them, and a crash before that write only
// loses what the next start derives again.
void VantrelManager::CountStart() {
    state_.gameStartCount = settings_.GetInt(k::kGameStartCount) + 1;
    settings_.ApplyDeferred(engine::WriteBatch().SetInt(k::kGameStartCount, state_.gameStartCount));
}

void VantrelManager::LoadFirstTimeInstallInfo() {
    // The legacy value and its removal go in one batch, so a crash cannot lose it.
    engine::WriteBatch migrate;
    if (settings_.HasKey(k::kLegacyInstallVersion)) {
        migrate.SetString(k::kInitAppVersion, settings_.GetString(k::kLegacyInstallVersion))
            .Delete(k::kLegacyInstallVersion);
    }
    if (settings_.HasKey(k::kLegacyInstallTime)) {
        migrate.SetInt(k::kInitInstallTime, settings_.GetInt(k::kLegacyInstallTime))
            .Delete(k::kLegacyInstallTime);
    }
    if (!migrate.Empty()) {
        settings_.ApplyDeferred(migrate);
    }
    if (!settings_.HasKey(k::kInitInstallTime)) {
        settings_.ApplyDeferred(
            engine::WriteBatch().SetInt(k::kInitInstallTime, CurrentTimestampInSeconds()));
    }
    state_.firstGameInstallAppVersion = settings_.GetString(k::kInitAppVersion);
    state_.firstGameInstallTime = settings_.GetInt(k::kInitInstallTime);
}

void VantrelManager::LoadIdentity() {
    const VantrelSavedSettings saved = VantrelSavedSettings::Read(settings_);
    state_.deviceId = saved.deviceId;
    state_.source = saved.source;
    state_.campaign = saved.campaign;
    state_.creative = saved.creative;
    state_.tracker = saved.tracker;
    state_.externalDeviceId = saved.externalDeviceId;
    state_.sourceAppId = saved.sourceAppId;
    state_.noAds = saved.noads;
    state_.appVersion = device_.appVersion;
    state_.bundleId = device_.bundleId;
    state_.device = device_.model;
    if (state_.deviceId.empty()) {
        settings_.ApplyDeferred(
            engine::WriteBatch().SetString(k::kDeviceId, device_.uniqueIdentifier));
        SaveSettings();
        state_.deviceId = settings_.GetString(k::kDeviceId, device_.uniqueIdentifier);
    }
}

void VantrelManager::SaveSettings() {
    VantrelSavedSettings::Save(vantrelSavePath_, settings_, savedSettingsWritten_);
}

void VantrelManager::Init() {
    if (initStarted_) {
        return;
    }
    initStarted_ = true;
    stopwatchStart_ = std::chrono::steady_clock::now();
    CountStart();
    LoadFirstTimeInstallInfo();
    ads_->LoadRevenueData();
    VantrelSavedSettings::Restore(vantrelSavePath_, settings_);
    LoadIdentity();
    state_.deviceOS = device_.operatingSystem;
    plugin_.FirebaseNotifications();
    state_.installStore = plugin_.GetInstallStore();
    StartupRoutine().Forget();
}

engine::Task<void> VantrelManager::StartupRoutine() {
    try {
        co_await RunStartup();
    } catch (const engine::OperationCanceledError&) {
        throw;  // the manager is going away
    } catch (const std::exception& error) {
        // Boot waits for the SDK: a start-up that broke must not hold it for ever.
        engine::log::Error(std::string("[Vantrel] Start-up failed: ") + error.what());
        state_.initialized = true;
    }
}

engine::Task<void> VantrelManager::WaitForConsent() {
    const std::shared_ptr<std::string> status = googleCMPPopupStatus_;
    plugin_.ShowGoogleCMPPopup([status](const std::string& reported) { *status = reported; });
    const double deadline = engine::Time::RealtimeSinceStartup() + config_.consentTimeoutSeconds;
    const engine::Task<void> consent = engine::WaitUntil(
        [status, deadline] { return *status == "Done" || TimedOut(deadline); }, lifetime_.Token());
    co_await consent;
    if (*status != "Done") {
        engine::log::Warning("[Vantrel] The consent flow did not end in time; start-up goes on");
    }
}

engine::Task<void> VantrelManager::DetermineAdvertisingId() {
    plugin_.DetermineAdvertisingInfo();
    const double deadline =
        engine::Time::RealtimeSinceStartup() + config_.advertisingIdTimeoutSeconds;
    bool timedOut = false;
    while (true) {
        bool pending = false;
        try {
            pending = plugin_.CheckIdfa();
        } catch (const std::exception& error) {
            engine::log::Error(std::string("[Vantrel] ") + error.what());
        }
        if (!pending) {
            break;
        }
        if (TimedOut(deadline)) {
            timedOut = true;
            engine::log::Warning("[Vantrel] The advertising id was not known in time");
            break;
        }
        const engine::Task<void> frame = engine::NextFrame(lifetime_.Token());
        co_await frame;
    }
    if (timedOut) {
        state_.deviceIDFA = kZeroAdvertisingId;
        co_return;
    }
    try {
        state_.deviceIDFA = plugin_.Idfa();
    } catch (const std::exception& error) {
        state_.deviceIDFA = kZeroAdvertisingId;
        engine::log::Error(std::string("[Vantrel] ") + error.what());
    }
}

engine::Task<void> VantrelManager::RunStartup() {
    const engine::Task<void> consent = WaitForConsent();
    co_await consent;
    const engine::Task<void> advertisingId = DetermineAdvertisingId();
    co_await advertisingId;

    CrashlyticsCustomKey("app_init", "");
    const engine::Task<void> remoteConfig = remote_.RemoteConfigRoutine();
    co_await remoteConfig;
    crossPromo_->Init(remote_.CrossPromoData());
    CrashlyticsCustomKey("remote_config_init", "");

    if (!remote_.Version().empty()) {
        state_.appVersion = remote_.Version();
    }
    if (!settings_.HasKey(k::kInitAppVersion)) {
        StoreAndFlush(settings_,
                      engine::WriteBatch().SetString(k::kInitAppVersion, state_.appVersion),
                      "start-up values");
        state_.firstGameInstallAppVersion = state_.appVersion;
    } else {
        FlushSettings(settings_, "start-up values");
    }
    state_.country = remote_.Country();
    state_.countryCode = remote_.CountryCode();
    state_.liveVersion = remote_.GameSettings().live_version;

    plugin_.Init(config_.appToken, config_.gameId);
    state_.sessionId = plugin_.GetSessionId();
    const VantrelGameSettings& gameSettings = remote_.GameSettings();
    state_.cirrandelSchema = gameSettings.cirrandel_schema;
    state_.cirrandelHost = gameSettings.cirrandel_host;
    state_.cirrandelPort = gameSettings.cirrandel_port;
    state_.cirrandelKey = gameSettings.cirrandel_key;
    if (!gameSettings.adjust_id.empty()) {
        adjust_->Init();
    }
    CrashlyticsCustomKey("adjust_init", "");
    if (!gameSettings.facebook_id.empty()) {
        plugin_.InitializeFB();
    }
    ads_->Init();
    files_.RemoveUnused(device_.appVersion);

    state_.initialized = true;
    const auto loadTime = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - stopwatchStart_);
    CrashlyticsCustomKey("app_start", state_.deviceId);
    SendEvent("app_start", std::string(VantrelState::kVersion) +
                               "; Load time: " + std::to_string(loadTime.count()) + "ms");
    CrashlyticsCustomKey("app_store", state_.installStore);
    SendEvent("app_store", state_.installStore, false);
    SendEvent("fcm_token", plugin_.GetFcmTokenForAnalytics());
    PingRoutine().Forget();
    if (remote_.GameInternalSettings().offline_time_enabled) {
        offline_.StartTracking(kOfflineWaitForSeconds);
    }
    SendEventAfterInit("ads_timing_config", remote_.StatusOfAdsTimeConfig());
}

const VantrelCrossPromoData* VantrelManager::PromoData() const {
    return crossPromo_->GetCrossPromoData();
}

bool VantrelManager::CrossPromoAvailable() const {
    return crossPromo_->CrossPromoAvailable();
}

void VantrelManager::SendEvent(const std::string& eventName, const std::string& context,
                               bool batchMode) {
    VantrelEventArgs event;
    event.eventName = eventName;
    event.context = context;
    event.batchMode = batchMode;
    platform_.SendEvent(event);
}

void VantrelManager::SendEvent(const std::string& eventName, int level, int stage,
                               const std::string& context) {
    VantrelEventArgs event;
    event.eventName = eventName;
    event.level = level;
    event.stage = stage;
    event.context = context;
    platform_.SendEvent(event);
}

void VantrelManager::SendFPSEvent(const std::string& eventName, int level, int stage,
                                  const std::string& fps) {
    VantrelEventArgs event;
    event.eventName = eventName;
    event.level = level;
    event.stage = stage;
    event.fps = fps;
    platform_.SendEvent(event);
}

void VantrelManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                 const std::string& context, bool batchMode) {
    SendAdEvent(eventName, placement, "", "", 0.0, context, batchMode);
}

void VantrelManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                 const std::string& networkName,
                                 const std::string& networkPlacementId, double revenue,
                                 const std::string& context, bool batchMode) {
    VantrelEventArgs event;
    event.eventName = eventName;
    event.placement = placement;
    event.adNetwork = networkName;
    event.networkPlacementId = networkPlacementId;
    event.revenue = revenue;
    event.context = context;
    event.batchMode = batchMode;
    platform_.SendEvent(event);
}

void VantrelManager::SendEventAfterInit(const std::string& eventName, const std::string& context) {
    SendAfterInit(eventName, context).Forget();
}

engine::Task<void> VantrelManager::SendAfterInit(std::string eventName, std::string context) {
    const engine::Task<void> ready =
        engine::WaitUntil([this] { return state_.initialized; }, lifetime_.Token());
    co_await ready;
    try {
        SendEvent(eventName, context);
    } catch (const std::exception&) {
        // Lost, as a failed send after start-up is.
    }
}

void VantrelManager::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    plugin_.CrashlyticsCustomKey(key, value);
}

void VantrelManager::GooleCMPCallback(const std::string& status) {
    *googleCMPPopupStatus_ = status;
}

void VantrelManager::OnPauseChanged(bool paused) {
    if (paused) {
        timePause_ = CurrentTimestampInSeconds();
        FlushSettings(settings_, "pause");
    }
}

void VantrelManager::OnFocusChanged(bool focused) {
    if (!focused) {
        timePause_ = CurrentTimestampInSeconds();
        return;
    }
    if (timePause_ < 1 || CurrentTimestampInSeconds() - timePause_ < kResumeAfterSeconds) {
        return;
    }
    plugin_.Init(config_.appToken, config_.gameId);
    state_.sessionId = plugin_.GetSessionId();
    if (!state_.blockFraudEvents) {
        SendEvent("app_start", "");
    }
}

}  // namespace game
