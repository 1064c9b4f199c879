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
#include "server/backend/GameBackendRoutes.h"

namespace game::cloud_test {

GameSaveDataV2 MainOf(const nlohmann::json& write) {
    GameSaveDataV2 main;
    for (const auto& object : write.at("objects")) {
        if (object.at("key") == "GameSaveDataV2") {
            EXPECT_TRUE(
                GameSaveDataV2::Type().Read(object.at("value").get<std::string>(), main).Ok());
        }
    }
    return main;
}

FixedDevice::~FixedDevice() = default;

Initialization::~Initialization() = default;

engine::Task<void> Initialization::InitializeAsync() {
    ++started;
    return never.GetTask();
}

Analytics::~Analytics() = default;

Device::Device(std::string id, const std::string& baseUrl) : identity(std::move(id)) {
    server.Port = std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
    server.Key = kServerKey;
    legacyCloud.endpoint = baseUrl;
}

Start::Linking::~Linking() = default;

engine::Task<void> Start::Linking::LinkAccount(Completion onComplete) {
    onComplete(AccountLinkResult::Failed);
    return engine::CompletedTask();
}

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
    c.Bind<IAsyncInitializationService, IAutoSaveService>().To<Initialization>().FromInstance(
        initialization);
    c.Bind<UIManagerProvider>().FromInstance(uiManagers);
    c.Build();
    c.Kernel().Initialize();
    machine = &c.Resolve<IGameStateMachine>();
    entered = engine::ScopedSubscription(machine->OnStateEnter(), [this](IState* state) {
        states.push_back(engine::ShortTypeNameOf(*state));
    });
}

Start::~Start() {
    entered.Reset();
    container.Kernel().Dispose();
}

CloudSyncTest::CloudSyncTest() {
    engine::Time::ResetForTests();
    localserver::GameBackendOptions options;
    options.serverKey = kServerKey;
    options.googleSecret = kPlayGamesSecret;
    backend = &server.AddModule<localserver::GameBackendRoutes>(server.Clock(), std::move(options));
    legacyCloud = &server.AddModule<localserver::PlayfabRoutes>();
    EXPECT_TRUE(server.Start(0));
}

CloudSyncTest::~CloudSyncTest() {
    server.Stop();
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Time::ResetForTests();
}

bool CloudSyncTest::RunUntil(Start& start, const std::string& state, int frames) {
    for (int i = 0; i < frames && !start.Reached(state); ++i) {
        http.WaitUntilIdle(std::chrono::milliseconds(2000));
        loop.Step(1.0F / 60.0F);
    }
    return start.Reached(state);
}

std::vector<nlohmann::json> CloudSyncTest::Writes() {
    std::vector<nlohmann::json> writes;
    // The kit sends writes as overridden POSTs on the read route: the body tells them apart.
    for (const auto& request : server.Requests().Snapshot()) {
        if (request.routeId != localserver::GameBackendRoutes::kStorageWriteRoute &&
            request.routeId != localserver::GameBackendRoutes::kStorageReadRoute) {
            continue;
        }
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (body.contains("objects")) {
            writes.push_back(std::move(body));
        }
    }
    return writes;
}

}  // namespace game::cloud_test
