#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "config/IRemoteGameConfigSource.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/http/IHttpClient.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/BuiltInTexts.h"
#include "platform/sdk/DeviceFacts.h"
#include "platform/sdk/GameConfigFiles.h"
#include "platform/sdk/IAdMediation.h"
#include "platform/sdk/IAttributionSdk.h"
#include "platform/sdk/IVantrelNativePlugin.h"
#include "platform/sdk/IVantrelTexts.h"
#include "platform/sdk/VantrelConfig.h"
#include "platform/sdk/VantrelInfo.h"
#include "platform/sdk/VantrelLocalization.h"
#include "platform/sdk/VantrelOfflineManager.h"
#include "platform/sdk/VantrelPlatformManager.h"
#include "platform/sdk/VantrelRemoteConfig.h"
#include "platform/sdk/VantrelServerManager.h"
#include "platform/sdk/VantrelState.h"

namespace engine {
class IStoredSettings;
}

namespace game {

class VantrelAds;
class VantrelAdjust;
class VantrelCrossPromo;
class VantrelManagerAdsHost;

// The core of the maker's SDK: starts it once per run in a fixed order (consent, advertising
// id, remote configuration, native platform, start events, offline tracking), keeps the
// device and install identity in stored settings mirrored into a settings file, and sends
// every event through one envelope to the native plugin. Failures are logged, never thrown.
class VantrelManager final : public IRemoteGameConfigSource,
                             public IVantrelTexts,
                             public engine::IInitializable,
                             public engine::IDisposable {
public:
    using Deps =
        engine::Deps<IVantrelNativePlugin, engine::IStoredSettings, engine::IHttpClient,
                     DeviceFacts, VantrelConfig, BuiltInTexts, IAdMediation, IAttributionSdk>;
    using Contracts = engine::Contracts<IRemoteGameConfigSource, IVantrelTexts,
                                        engine::IInitializable, engine::IDisposable>;

    static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr float kOfflineWaitForSeconds = 10.0f;
    static constexpr int kResumeAfterSeconds = 120;

    VantrelManager(IVantrelNativePlugin& plugin, engine::IStoredSettings& settings,
                   engine::IHttpClient& http, const DeviceFacts& device,
                   const VantrelConfig& config, const BuiltInTexts& builtInTexts,
                   IAdMediation& mediation, IAttributionSdk& attribution);
    ~VantrelManager() override;
    VantrelManager(const VantrelManager&) = delete;
    VantrelManager& operator=(const VantrelManager&) = delete;

    // Starts the SDK; later calls do nothing.
    void Init();
    void Initialize() override { Init(); }
    void Dispose() override;

    bool Initialized() const { return state_.initialized; }
    int EventSeq() { return plugin_.GetEventSeq(); }
    static int CurrentTimestampInSeconds();

    void SendEvent(const std::string& eventName, const std::string& context, bool batchMode = true);
    void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
    void SendAdEvent(const std::string& eventName, const std::string& placement,
                     const std::string& context, bool batchMode);
    void SendAdEvent(const std::string& eventName, const std::string& placement,
                     const std::string& networkName, const std::string& networkPlacementId,
                     double revenue, const std::string& context, bool batchMode);
    // Waits until the SDK is initialized, then sends; an error in the send is swallowed.
    void SendEventAfterInit(const std::string& eventName, const std::string& context);
    void CrashlyticsCustomKey(const std::string& key, const std::string& value);
    // The native plugin's report of its consent flow.
    void GooleCMPCallback(const std::string& status);

    int GetServerTime() { return server_.GetServerTime(); }

    std::string GetLocalizedText(const std::string& key, const TextValues& values) override {
        return localization_.GetLocalizedText(key, values);
    }
    void OverrideLanguage(VantrelLanguages language) override {
        localization_.OverrideLanguage(language);
    }
    // The SDK's text tables know the key.
    bool HasText(const std::string& key) const { return !localization_.NoLocalizationKey(key); }
    std::string GetNativeSystemLanguage() const override {
        return localization_.GetNativeSystemLanguage();
    }

    RemoteGameConfig& CurrentRemoteGameConfig() override { return remoteConfig_; }

    const VantrelState& State() const { return state_; }
    // Present once Init has run.
    const VantrelInfo* Info() const { return initStarted_ ? &info_ : nullptr; }
    const VantrelRemoteConfig& RemoteConfig() const { return remote_; }
    // Campaign tiers are applied through it when the attribution arrives.
    VantrelRemoteConfig& RemoteConfig() { return remote_; }
    VantrelAds& Ads() { return *ads_; }

    // Gameplay events; the level and stage starts are stored for every later envelope.
    void LevelStart(int level, const std::string& context);
    void LevelComplete(int level, const std::string& context);
    void LevelFail(int level, const std::string& context);
    void StageStart(int level, int stage, const std::string& context);
    void StageComplete(int level, int stage, const std::string& context);
    void StageFail(int level, int stage, const std::string& context);
    void ProgressionStart(const std::string& world, const std::string& stage, int seq);
    void ProgressionCompleted(const std::string& world, const std::string& stage, int seq,
                              int duration);
    void ProgressionFailed(const std::string& world, const std::string& stage, int seq);
    void SoftIncome(int amount, int total, const std::string& place);
    void SoftOutcome(int amount, int total, const std::string& place);
    void HardIncome(int amount, int total, const std::string& place);
    void HardOutcome(int amount, int total, const std::string& place);
    void SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement);
    void SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement);
    // Once per process.
    void LogGameLoadTime();
    bool LevelStarted() const { return levelStarted_; }

    // Stored once the SDK has started (also when asked before); errors are swallowed.
    void SendAttribution(const std::string& source, const std::string& campaign,
                         const std::string& creative, const std::string& trackerToken,
                         const std::string& externalDeviceId, const std::string& adGroup);
    void SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                            const std::string& conversionData);
    bool CheckSource() const;
    // In memory; stored with the next attribution.
    void SetExternalDeviceId(const std::string& id) { state_.externalDeviceId = id; }

    void NoAds();
    void DisableNoAds();
    void ShowBanner();
    void HideBanner();
    bool ShowInterstitial(const std::string& placement, std::function<void()> onClose = {});
    bool InterstitialAvailable(const std::string& placement);
    bool RewardedAvailable(const std::string& placement);
    void RewardedButtonActive(const std::string& placement);
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewarded);
    void ShowRatePopup() { plugin_.ShowRatePopup(); }
    bool IsDebuggable() const { return remote_.Debug(); }
    // The cross promotion's list once every icon download has ended, else none.
    const VantrelCrossPromoData* PromoData() const;
    bool CrossPromoAvailable() const;

private:
    engine::Task<void> StartupRoutine();
    engine::Task<void> RunStartup();
    engine::Task<void> WaitForConsent();
    engine::Task<void> DetermineAdvertisingId();
    engine::Task<void> SendAfterInit(std::string eventName, std::string context);
    engine::Task<void> PingRoutine();
    engine::Task<void> StoreAttribution(std::string source, std::string campaign,
                                        std::string creative, std::string tracker,
                                        std::string externalDeviceId, std::string adGroup);
    engine::Task<void> StoreConversionData(std::map<std::string, std::string> dictionary,
                                           std::string conversionData);
    void SendCurrencyEvent(const char* eventName, int amount, int total, const std::string& place);
    void SendProgressionEvent(const char* eventName, const std::string& world,
                              const std::string& stage, int seq, std::optional<int> duration);
    void SendPromoEvent(const char* eventName, const std::string& promoTargetAppName,
                        const std::string& placement);
    void CountStart();
    void LoadFirstTimeInstallInfo();
    void LoadIdentity();
    void SaveSettings();
    void OnFocusChanged(bool focused);
    void OnPauseChanged(bool paused);

    IVantrelNativePlugin& plugin_;
    IAttributionSdk& attribution_;
    engine::IStoredSettings& settings_;
    const DeviceFacts& device_;
    const VantrelConfig& config_;
    std::filesystem::path vantrelSavePath_;
    // What this run last wrote to that file.
    std::string savedSettingsWritten_;
    GameConfigFiles files_;
    // Cancelled when the manager goes, so no routine or request outlives it.
    engine::CancellationTokenSource lifetime_;
    VantrelState state_;
    RemoteGameConfig remoteConfig_;
    VantrelLocalization localization_;
    VantrelRemoteConfig remote_;
    VantrelPlatformManager platform_;
    VantrelServerManager server_;
    VantrelOfflineManager offline_;
    VantrelInfo info_;
    std::unique_ptr<VantrelManagerAdsHost> adsHost_;
    std::unique_ptr<VantrelAds> ads_;
    std::unique_ptr<VantrelAdjust> adjust_;
    std::unique_ptr<VantrelCrossPromo> crossPromo_;
    bool levelStarted_ = false;
    bool gameLoadTimeLogged_ = false;
    std::shared_ptr<std::string> googleCMPPopupStatus_ = std::make_shared<std::string>();
    std::chrono::steady_clock::time_point stopwatchStart_;
    bool initStarted_ = false;
    int timePause_ = 0;
    engine::SubscriptionId focusSubscription_ = 0;
    engine::SubscriptionId pauseSubscription_ = 0;
};

}  // namespace game
