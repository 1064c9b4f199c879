// A start's container, kept apart from the rest of the rig: together they made one heavy unit.
#include "tests/flow/states/CloudSyncRig.h"

#include "foundation/states/StateFactory.h"
#include "persistence/backend/GameKitInstaller.h"
#include "persistence/backend/ILogger.h"
#include "persistence/cloud/CloudSaveService.h"
#include "persistence/legacy/PlayfabClient.h"
#include "persistence/legacy/PlayfabCloudSaveService.h"
#include "persistence/legacy/PlayfabSocialService.h"
#include "persistence/migration/MigrationStepFactory.h"
#include "persistence/migration/SaveMigrationService.h"

namespace game::cloud_test {

Start::Linking::~Linking() = default;

// The callback gets Failed before the function returns, so a caller is told the result
// synchronously and the returned task has nothing left to wait for.
engine::Task<void> Start::Linking::LinkAccount(Completion onComplete) {
    onComplete(AccountLinkResult::Failed);
    return engine::CompletedTask();
}

// The fakes, the device's stores and the HTTP client are bound by reference, so the device, the
// world and the client must outlive the start. The stored settings and secrets belong to the
// device and not to the start, which is why a second start on the same device finds what the first
// one saved.
Start::Start(Device& device, engine::World& world, engine::HttpClient& http)
    : container(world), provider(container.Instantiator()) {
    auto& c = container;
    c.Bind<engine::IHttpClient>().FromInstance(static_cast<engine::IHttpClient&>(http));
    c.Bind<engine::IStoredSettings>().FromInstance(
        static_cast<engine::IStoredSettings&>(device.settings));
    c.Bind<engine::ISecretStore>().FromInstance(static_cast<engine::ISecretStore&>(device.secrets));
    c.Bind<gamekit::IDeviceInfo>().FromInstance(
        static_cast<gamekit::IDeviceInfo&>(device.identity));
    c.Bind<gamekit::IPlayGamesPlatform>().FromInstance(
        static_cast<gamekit::IPlayGamesPlatform&>(device.playGames));
    // Just the production entry is filled in, with the address the test gave the device; the rest
    // of the record keeps its defaults.
    gamekit::ServerRecord record;
    record.Production = device.server;
    c.Bind<engine::INetworkReachability>().FromInstance(
        static_cast<engine::INetworkReachability&>(device.network));
    c.Bind<PlayfabSettings>().FromInstance(device.legacyCloud);
    c.BindInterfacesTo<PlayfabClient>();
    c.Install<gamekit::GameKitInstaller>(record, std::string("1.0.0"));
    c.Bind<gamekit::ILogger>().To<gamekit::EngineKitLogger>().AsSingle();

    c.Bind<IConfigsService>().FromInstance(
        static_cast<IConfigsService&>(save_test::Configs().service));
    c.Bind<IGraphicsQualityService>().FromInstance(static_cast<IGraphicsQualityService&>(graphics));
    c.Bind<ITimeService>().FromInstance(static_cast<ITimeService&>(clock));
    c.Bind<ISceneService>().FromInstance(static_cast<ISceneService&>(scenes));
    c.Bind<MapTypeProvider>().FromInstance(mapTypes);
    c.BindInterfacesAndSelfTo<InstantiatorProvider>().FromInstance(provider);
    c.BindInterfacesTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
    c.BindInterfacesTo<SaveDataService>().AsSingle();
    c.BindInterfacesTo<SaveDataFactory>().AsSingle();
    c.BindInterfacesTo<CloudSaveService>().AsSingle();
    c.Bind<ICompletedObjectives>().FromInstance(static_cast<ICompletedObjectives&>(objectives));
    c.Bind<ICheckpointService>().FromInstance(static_cast<ICheckpointService&>(checkpoints));
    c.Bind<IHarvestToolUpgrade>().FromInstance(static_cast<IHarvestToolUpgrade&>(tool));
    // One fake answers for both nest interfaces, so the levels and the calculator read the same
    // state.
    c.Bind<IZombieNestsLevelsService>().FromInstance(
        static_cast<IZombieNestsLevelsService&>(nests));
    c.Bind<IZombieNestCalculatorService>().FromInstance(
        static_cast<IZombieNestCalculatorService&>(nests));
    c.BindInterfacesTo<MigrationStepFactory>().AsSingle();
    c.BindInterfacesTo<SaveMigrationService>().AsSingle();
    c.BindInterfacesTo<PlayfabSocialService>().AsSingle();
    c.BindInterfacesTo<PlayfabCloudSaveService>().AsSingle();

    c.BindInterfacesTo<StateFactory>();
    c.BindInterfacesTo<GameStateMachine>();
    c.Bind<IAnalyticsService>().FromInstance(static_cast<IAnalyticsService&>(analytics));
    c.Bind<INakamaLinkingService>().FromInstance(static_cast<INakamaLinkingService&>(linking));
    c.Bind<ILoadingProgressCurtain>().To<states_test::ProgressCurtain>().FromInstance(progress);
    c.Bind<IDiagnosisService>().To<DiagnosisService>().FromInstance(diagnosis);
    // Both interfaces lead to the one member, so the counter a test reads on it is the one the
    // flow increments.
    c.Bind<IAsyncInitializationService, IAutoSaveService>().To<Initialization>().FromInstance(
        initialization);
    c.Bind<UIManagerProvider>().FromInstance(uiManagers);
    c.Build();
    // The order matters: bindings come first, then the build, then the kernel's initialization,
    // and the machine is resolved from the finished container.
    c.Kernel().Initialize();
    machine = &c.Resolve<IGameStateMachine>();
    // Listening begins after the kernel is initialized, so the list holds the states entered from
    // here on, in order. Reached looks at the last of them, while tests of the whole path compare
    // the full list.
    entered = engine::ScopedSubscription(machine->OnStateEnter(), [this](IState* state) {
        states.push_back(engine::ShortTypeNameOf(*state));
    });
}

// The subscription goes first, so a state entered during disposal is no longer recorded. The
// kernel is disposed in the body because members are destroyed in reverse order: the fakes
// declared after the container are gone before the container itself, and services must wind down
// while those fakes still exist.
Start::~Start() {
    entered.Reset();
    container.Kernel().Dispose();
}

}  // namespace game::cloud_test
