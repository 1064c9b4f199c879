/*
 * Assembles the services of the engine, the device, the store and the SDK on one object and
 * publishes them in the container that the project container is later made from. Construction
 * opens the stored settings, lays the launch options over the records loaded from them, reads the
 * asset catalog, then binds the members and starts the container's kernel. A settings store or
 * catalog that cannot be opened ends construction with an exception, so nobody receives a
 * half-built host.
 */
#include "flow/composition/PlatformHost.h"

#include <stdexcept>

#include "engine/storage/SettingsFileRecovery.h"
#include "engine/time/Application.h"
#include "flow/composition/ShippedGameConfig.h"
#include "persistence/legacy/PlayfabClient.h"
#include "persistence/starter/OnlineServicesStandIn.h"
#include "platform/sdk/GameConfigFiles.h"
#include "platform/sdk/Vantrel.h"
#include "platform/sdk/VantrelManager.h"

namespace game {
namespace {

// This platform has no Google sign-in; its stand-in signs in this one player.
constexpr const char* kPlayGamesPlayer = "headless-player";

// The device's identity as the platform reports it, else one made from the machine.
class ReportedDeviceInfo final : public gamekit::IDeviceInfo {
public:
    explicit ReportedDeviceInfo(std::string identifier) : identifier_(std::move(identifier)) {}
    std::string UniqueIdentifier() const override { return identifier_; }

private:
    std::string identifier_;
};

// An empty reported identifier means the platform gave none, and only then does the machine-made
// identity stand in. A reported one is passed on unchanged, without a check of its form.
std::unique_ptr<gamekit::IDeviceInfo> MakeDeviceInfo(const DeviceFacts& device) {
    if (device.uniqueIdentifier.empty()) {
        return std::make_unique<gamekit::SystemDeviceInfo>();
    }
    return std::make_unique<ReportedDeviceInfo>(device.uniqueIdentifier);
}

}  // namespace

// Members are built in the order the header declares them, and those not listed here are built in
// between. options_ and settings_ come first because the secret store takes its paths from the
// options and the three record-making calls read both. The billing, notification and ad mediation
// members also read options_ in their own initialisers. Declaring a member above something it
// reads would use an object that is not yet built.
PlatformHost::PlatformHost(engine::World& world, PlatformOptions options)
    : options_(std::move(options)),
      settings_(OpenSettings(options_.saveFolder)),
      secrets_(options_.saveFolder / kSecretsFile, options_.saveFolder / kSecretKeyFile),
      serverRecord_(MakeServerRecord()),
      vantrelConfig_(MakeVantrelConfig()),
      playfabSettings_(MakePlayfabSettings()),
      registry_(options_.dataFolder),
      loader_(world, registry_),
      container_(world) {
    // The template store, sound events and scene loader were given registry_ while it was still
    // unread. The catalog is therefore read here, before a binding or the kernel can put any of
    // them to use.
    if (!registry_.Initialize()) {
        throw std::runtime_error("The data catalog in " + options_.dataFolder.string() +
                                 " cannot be read; the game cannot run without it");
    }
    deviceInfo_ = MakeDeviceInfo(options_.device);
    playGames_ =
        std::make_unique<gamekit::PlayGamesStandIn>(kPlayGamesPlayer, options_.playGamesSecret);
    // The file name depends on the game id left after the options were laid over the stored
    // config, so the texts are filed under the id this run uses.
    builtInTexts_.Add(GameConfigFiles::FileName(vantrelConfig_.gameId, options_.device.appVersion),
                      ShippedGameConfigDocument(options_.dataFolder));
    // The SDK keeps its files in the persistent folder from its construction on.
    engine::Application::SetPersistentDataPath(options_.saveFolder.string());
    // Both values come from the options and not from vantrelConfig_, so an endpoint known only
    // from the stored settings creates no collector here.
    if (!options_.vantrelEndpoint.empty() && !options_.appToken.empty()) {
        collector_.emplace(
            http_, options_.vantrelEndpoint, options_.appToken,
            [this](std::chrono::milliseconds bound) { return http_.WaitUntilIdle(bound); });
        // The plugin gets a raw pointer into the optional, so resetting collector_ while the
        // plugin still delivers would leave it a destroyed object. The host cannot be copied or
        // moved, which keeps that address fixed.
        plugin_.DeliverTo(&*collector_);
    }
    auto& c = container_;
    // The casts give each row a reference of the interface type it is bound under, while the
    // object itself stays a member of the host. container_ is declared last and is therefore
    // destroyed first, while the bound members still exist.
    c.Bind<engine::IStoredSettings>().FromInstance(
        static_cast<engine::IStoredSettings&>(*settings_));
    c.Bind<engine::IHttpClient>().FromInstance(static_cast<engine::IHttpClient&>(http_));
    c.Bind<engine::INetworkReachability>().FromInstance(
        static_cast<engine::INetworkReachability&>(reachability_));
    c.Bind<engine::IClipboard>().FromInstance(static_cast<engine::IClipboard&>(clipboard_));
    c.Bind<engine::IScreenCapture>().FromInstance(
        static_cast<engine::IScreenCapture&>(screenCapture_));
    c.Bind<engine::ISecretStore>().FromInstance(static_cast<engine::ISecretStore&>(secrets_));
    c.Bind<engine::IHaptics>().FromInstance(static_cast<engine::IHaptics&>(haptics_));
    c.Bind<engine::ILocalNotifications>().FromInstance(
        static_cast<engine::ILocalNotifications&>(notifications_));
    c.Bind<engine::IDeviceActions>().FromInstance(
        static_cast<engine::IDeviceActions&>(deviceActions_));
    c.Bind<engine::IBillingPlatform>().FromInstance(
        static_cast<engine::IBillingPlatform&>(billing_));
    c.Bind<gamekit::IDeviceInfo>().FromInstance(*deviceInfo_);
    c.Bind<gamekit::IPlayGamesPlatform>().FromInstance(
        static_cast<gamekit::IPlayGamesPlatform&>(*playGames_));
    c.Bind<IVantrelNativePlugin>().FromInstance(static_cast<IVantrelNativePlugin&>(plugin_));
    c.Bind<IAdMediation>().FromInstance(static_cast<IAdMediation&>(adMediation_));
    c.Bind<ICrashReportMetadata>().FromInstance(static_cast<ICrashReportMetadata&>(crashMetadata_));
    c.Bind<IAttributionSdk>().FromInstance(static_cast<IAttributionSdk&>(attribution_));
    c.Bind<DeviceFacts>().FromInstance(options_.device);
    c.Bind<VantrelConfig>().FromInstance(vantrelConfig_);
    c.Bind<PlayfabSettings>().FromInstance(playfabSettings_);
    c.BindInterfacesTo<PlayfabClient>();
    c.Bind<BuiltInTexts>().FromInstance(builtInTexts_);
    c.Bind<engine::AssetRegistry>().FromInstance(registry_);
    c.Bind<engine::BuiltInResources>().FromInstance(builtInResources_);
    c.Bind<engine::SceneLoader>().FromInstance(loader_);
    c.Bind<engine::SoundEventLibrary>().FromInstance(soundLibrary_);
    c.Bind<IStartupFailure>().FromInstance(static_cast<IStartupFailure&>(startupFailure_));
    c.BindInterfacesAndSelfTo<VantrelManager>().NonLazy();
    c.BindInterfacesAndSelfTo<Vantrel>().NonLazy();
    c.BindInterfacesTo<OnlineServicesStandIn>();
    // Build follows the last binding, and initialize follows Build. Both finish inside the
    // constructor, so ProjectContext makes its child from a container that is already running.
    c.Build();
    c.Kernel().Initialize();
}

// Static because it runs while the members are still being built, so it can use nothing but its
// argument.
std::unique_ptr<engine::SqliteStoredSettings> PlatformHost::OpenSettings(
    const std::filesystem::path& saveFolder) {
    std::error_code error;
    // The error code is not examined: a folder that could not be made shows up just below, when no
    // settings come back, and is reported with the reason for that.
    std::filesystem::create_directories(saveFolder, error);
    auto opened = engine::OpenOrRecoverSettings(saveFolder / kSettingsFile);
    if (!opened.settings) {
        throw std::runtime_error("Cannot open the save folder " + saveFolder.string() + ": " +
                                 opened.status.Error());
    }
    return std::move(opened.settings);
}

// Only the Production entry is replaced by a given backend; the rest of the loaded record stays as
// it was stored.
gamekit::ServerRecord PlatformHost::MakeServerRecord() const {
    gamekit::ServerRecord record = gamekit::ServerRecord::Load(*settings_);
    if (options_.backend) {
        record.Production = *options_.backend;
    }
    return record;
}

// The three fields change together, so a stored token is not paired with an endpoint from the
// options. With a given endpoint and an empty gameId, the id becomes empty even if one was stored;
// with an empty endpoint, a gameId or appToken in the options has no effect here.
VantrelConfig PlatformHost::MakeVantrelConfig() const {
    VantrelConfig config = VantrelConfig::Load(*settings_);
    if (!options_.vantrelEndpoint.empty()) {
        config.endpoint = options_.vantrelEndpoint;
        config.gameId = options_.gameId;
        config.appToken = options_.appToken;
    }
    return config;
}

// Only the endpoint can be overridden; the other legacy cloud settings come from the store.
PlayfabSettings PlatformHost::MakePlayfabSettings() const {
    PlayfabSettings settings = PlayfabSettings::Load(*settings_);
    if (!options_.playfabEndpoint.empty()) {
        settings.endpoint = options_.playfabEndpoint;
    }
    return settings;
}

}  // namespace game
