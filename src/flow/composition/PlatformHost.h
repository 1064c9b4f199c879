#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "config/records/ResourcesGlobalSetting.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/audio/AssetSoundEvents.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/billing/LocalBillingPlatform.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceActions.h"
#include "engine/device/FileLocalNotifications.h"
#include "engine/device/Haptics.h"
#include "engine/device/INetworkReachability.h"
#include "engine/di/DiContainer.h"
#include "engine/http/HttpClient.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/World.h"
#include "engine/sceneload/SceneLoader.h"
#include "engine/storage/SecretStore.h"
#include "engine/storage/SqliteStoredSettings.h"
#include "flow/composition/StartupBudget.h"
#include "flow/composition/StartupFailure.h"
#include "persistence/backend/IDeviceInfo.h"
#include "persistence/backend/PlayGamesStandIn.h"
#include "persistence/backend/ServerRecord.h"
#include "persistence/legacy/PlayfabSettings.h"
#include "platform/LocalCrashReportMetadata.h"
#include "platform/sdk/BuiltInTexts.h"
#include "platform/sdk/DeviceFacts.h"
#include "platform/sdk/EventCollectorClient.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/LocalAttributionSdk.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "platform/sdk/VantrelConfig.h"

namespace game {

struct PlatformOptions {
    std::filesystem::path dataFolder;
    // Holds the stored settings (every save record) and the SDK's files.
    std::filesystem::path saveFolder;
    // The maker's endpoint and the credentials the SDK uses there; empty keeps the stored ones.
    std::string vantrelEndpoint;
    std::string gameId;
    std::string appToken;
    DeviceFacts device;
    // The game backend; unset keeps the stored record (the local backend by default).
    std::optional<gamekit::ServerConfigRecord> backend;
    // Signs the codes of the Google sign-in stand-in; the backend checks them with it.
    std::string playGamesSecret;
    // The legacy cloud's base URL; empty keeps the stored one.
    std::string playfabEndpoint;
    // What the start-up's cloud steps may take together before the game goes on offline.
    std::chrono::milliseconds startupBudget = kStartupBudget;
    // The culture the device's store writes its prices in.
    std::string storeCulture = "en-US";
    // What the local ad mediation answers; unset: the script data/sdk/LocalAdMediation.json.
    std::optional<LocalAdScript> adScript;
};

// What the engine and the operating system give the game: stored settings, HTTP, network
// reachability, the clipboard, the SDK's native side and the SDK itself, the Google sign-in and
// the legacy cloud's client, the store's billing, the asset catalog and scene loading. Its
// container is the parent of the project container, so the project's rows stay exactly the game's
// own.
class PlatformHost {
public:
    static constexpr const char* kSettingsFile = "settings.sqlite";
    static constexpr const char* kSecretsFile = "secrets.dat";
    static constexpr const char* kSecretKeyFile = "secrets.key";
    // The local notifications scheduled when the game last lost focus or quit.
    static constexpr const char* kNotificationsFile = "notifications.tsv";

    // Throws std::runtime_error when the save folder or the catalog cannot be opened.
    PlatformHost(engine::World& world, PlatformOptions options);
    PlatformHost(const PlatformHost&) = delete;
    PlatformHost& operator=(const PlatformHost&) = delete;

    engine::DiContainer& Container() { return container_; }
    engine::AssetRegistry& Registry() { return registry_; }
    engine::SceneLoader& SceneLoader() { return loader_; }
    // Plays the catalog's sound events; the session updates it every frame.
    engine::SoundEventLibrary& SoundLibrary() { return soundLibrary_; }
    engine::IStoredSettings& Settings() { return *settings_; }
    engine::HttpClient& Http() { return http_; }
    StartupBudget& Budget() { return startupBudget_; }
    engine::SettableNetworkReachability& Reachability() { return reachability_; }
    const PlatformOptions& Options() const { return options_; }
    const gamekit::ServerRecord& BackendServer() const { return serverRecord_; }
    const StartupFailure& StartupFailures() const { return startupFailure_; }
    // Headless the vibration motor and the browser only record what the game asked of them.
    engine::RecordingHaptics& Haptics() { return haptics_; }
    engine::RecordingDeviceActions& DeviceActions() { return deviceActions_; }
    // The device's store; its public key is what the backend checks receipts with.
    engine::LocalBillingPlatform& Billing() { return billing_; }
    engine::FileLocalNotifications& Notifications() { return notifications_; }
    // The SDK's native side and its ad and attribution SDKs, as they run on this machine.
    RecordingVantrelPlugin& VantrelPlugin() { return plugin_; }
    LocalAdMediation& AdMediation() { return adMediation_; }
    LocalAttributionSdk& Attribution() { return attribution_; }
    // What a crash report would carry.
    LocalCrashReportMetadata& CrashMetadata() { return crashMetadata_; }

private:
    static std::unique_ptr<engine::SqliteStoredSettings> OpenSettings(
        const std::filesystem::path& saveFolder);
    VantrelConfig MakeVantrelConfig() const;
    PlayfabSettings MakePlayfabSettings() const;
    gamekit::ServerRecord MakeServerRecord() const;

    PlatformOptions options_;
    std::unique_ptr<engine::SqliteStoredSettings> settings_;
    engine::SecretStore secrets_;
    gamekit::ServerRecord serverRecord_;
    std::unique_ptr<gamekit::IDeviceInfo> deviceInfo_;
    std::unique_ptr<gamekit::PlayGamesStandIn> playGames_;
    engine::HttpClient http_;
    StartupBudget startupBudget_{http_, options_.startupBudget};
    engine::SettableNetworkReachability reachability_;
    engine::SystemClipboard clipboard_;
    engine::HeadlessScreenCapture screenCapture_;
    engine::RecordingHaptics haptics_;
    engine::RecordingDeviceActions deviceActions_;
    engine::LocalBillingPlatform billing_{
        options_.saveFolder / engine::LocalBillingPlatform::kFileName, options_.storeCulture};
    engine::FileLocalNotifications notifications_{options_.saveFolder / kNotificationsFile};
    RecordingVantrelPlugin plugin_;
    // Where the plugin delivers the envelopes: the maker's collector, when an endpoint is given.
    std::optional<EventCollectorClient> collector_;
    LocalAdMediation adMediation_{
        options_.adScript
            ? *options_.adScript
            : LocalAdScript::Load(options_.dataFolder / "sdk" / "LocalAdMediation.json")};
    LocalAttributionSdk attribution_;
    LocalCrashReportMetadata crashMetadata_;
    VantrelConfig vantrelConfig_;
    PlayfabSettings playfabSettings_;
    BuiltInTexts builtInTexts_;
    engine::AssetRegistry registry_;
    // The templates loaded by path outside the catalog, such as the player's.
    engine::BuiltInResources builtInResources_{options_.dataFolder / "templates", registry_};
    engine::AssetSoundEvents soundEvents_{registry_};
    engine::SoundEventLibrary soundLibrary_{soundEvents_};
    // Process-wide settings assets come from this catalog while the host lives.
    GlobalSettingsResources globalSettings_{registry_};
    engine::SceneLoader loader_;
    StartupFailure startupFailure_;
    engine::DiContainer container_;
};

}  // namespace game
