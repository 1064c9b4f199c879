/*
 * Builds and holds the long-lived services the game runs on: stored settings, asset registry,
 * scene loader and a dependency container. The constructor does all the work in one pass. It opens
 * the settings, derives the SDK configuration from them, registers the shipped game config as a
 * built-in text, then binds these objects and starts the container's kernel. Failure to open the
 * settings aborts construction with an exception.
 */
#include "foundation/composition/PlatformHost.h"

#include <stdexcept>

#include "engine/time/Application.h"
#include "foundation/composition/ShippedGameConfig.h"
#include "persistence/starter/OnlineServicesStandIn.h"
#include "platform/sdk/GameConfigFiles.h"
#include "platform/sdk/VantrelManager.h"

namespace game {

// The initialisers feed each other: OpenSettings needs options_, MakeVantrelConfig reads both
// options_ and settings_, and loader_ takes registry_. C++ initialises members in declaration
// order, so the header must declare them in this sequence.
PlatformHost::PlatformHost(engine::World& world, PlatformOptions options)
    : options_(std::move(options)),
      settings_(OpenSettings(options_.saveFolder)),
      vantrelConfig_(MakeVantrelConfig()),
      registry_(options_.dataFolder),
      loader_(world, registry_),
      container_(world) {
    registry_.Initialize();
    // The file name is built from the final gameId, so an override in the options also changes the
    // name the shipped document is stored under. It is added before builtInTexts_ is bound.
    builtInTexts_.Add(GameConfigFiles::FileName(vantrelConfig_.gameId, options_.device.appVersion),
                      ShippedGameConfigDocument(options_.dataFolder));
    // The SDK keeps its files in the persistent folder from its construction on.
    engine::Application::SetPersistentDataPath(options_.saveFolder.string());
    auto& c = container_;
    c.Bind<engine::IStoredSettings>().FromInstance(
        static_cast<engine::IStoredSettings&>(*settings_));
    c.Bind<engine::IHttpClient>().FromInstance(static_cast<engine::IHttpClient&>(http_));
    c.Bind<IVantrelNativePlugin>().FromInstance(static_cast<IVantrelNativePlugin&>(plugin_));
    c.Bind<DeviceFacts>().FromInstance(options_.device);
    c.Bind<VantrelConfig>().FromInstance(vantrelConfig_);
    c.Bind<BuiltInTexts>().FromInstance(builtInTexts_);
    c.Bind<engine::AssetRegistry>().FromInstance(registry_);
    c.Bind<engine::SceneLoader>().FromInstance(loader_);
    c.BindInterfacesAndSelfTo<VantrelManager>().NonLazy();
    c.BindInterfacesTo<OnlineServicesStandIn>();
    // Bindings are complete before Build, and the kernel is initialised last, on the built
    // container.
    c.Build();
    c.Kernel().Initialize();
}

std::unique_ptr<engine::SqliteStoredSettings> PlatformHost::OpenSettings(
    const std::filesystem::path& saveFolder) {
    // The error_code overload does not throw when the folder cannot be created; that case surfaces
    // through the open below, which reports the folder and the status text.
    std::error_code error;
    std::filesystem::create_directories(saveFolder, error);
    auto opened = engine::SqliteStoredSettings::Open(saveFolder / kSettingsFile);
    if (!opened.settings) {
        throw std::runtime_error("Cannot open the save folder " + saveFolder.string() + ": " +
                                 opened.status.Error());
    }
    // The move is required: settings is a member of a local, so it is not moved implicitly, and a
    // unique_ptr cannot be copied.
    return std::move(opened.settings);
}

VantrelConfig PlatformHost::MakeVantrelConfig() const {
    VantrelConfig config = VantrelConfig::Load(*settings_);
    // The endpoint decides for all three values. With an empty endpoint, a gameId or appToken in
    // the options is ignored and the loaded ones stay; with one set, all three are replaced, even
    // by empty strings.
    if (!options_.vantrelEndpoint.empty()) {
        config.endpoint = options_.vantrelEndpoint;
        config.gameId = options_.gameId;
        config.appToken = options_.appToken;
    }
    return config;
}

}  // namespace game
