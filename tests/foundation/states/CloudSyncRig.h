/*
 * Runs the game's cloud states against a backend served in the same process. Device holds what
 * survives a restart, Start builds one container and state machine on top of it, and CloudSyncTest
 * owns the server, world, loop and HTTP client. A test makes a Device for the server's address,
 * calls Begin, steps with RunUntil until the wanted state is the latest one recorded, and reads
 * Writes to see what reached the backend. Starts made one after another from the same Device play
 * restarts. The Device and the fixture must outlive each Start, which is bound to them by
 * reference.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/TypeName.h"
#include "engine/http/HttpClient.h"
#include "engine/loop/FrameLoop.h"
#include "engine/storage/InMemorySecretStore.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Canvas.h"
#include "foundation/composition/InstantiatorProvider.h"
#include "foundation/neighbours/DiagnosisService.h"
#include "foundation/states/ConnectToCloudState.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/StateFactory.h"
#include "persistence/backend/GameKitInstaller.h"
#include "persistence/backend/ILogger.h"
#include "persistence/backend/PlayGamesStandIn.h"
#include "persistence/cloud/CloudSaveService.h"
#include "persistence/dialogs/CloudSaveConflictDialog.h"
#include "persistence/legacy/PlayfabClient.h"
#include "persistence/legacy/PlayfabCloudSaveService.h"
#include "persistence/legacy/PlayfabSocialService.h"
#include "persistence/migration/MigrationStepFactory.h"
#include "persistence/migration/SaveMigrationService.h"
#include "server/LocalServer.h"
#include "server/backend/GameBackendRoutes.h"
#include "server/legacy/PlayfabRoutes.h"
#include "tests/foundation/states/FlowRig.h"
#include "tests/persistence/migration/MigrationRig.h"
#include "ui/core/Button.h"
#include "ui/core/UIManagerProvider.h"

namespace game::cloud_test {

using states_test::Journal;

// Client and server take these same constants, Device on one side and CloudSyncTest on the other,
// so the two ends agree.
constexpr const char* kServerKey = "cloud-states-server-key";
constexpr const char* kPlayGamesSecret = "cloud-states-play-games-secret";

// The main record as a write sent it.
inline GameSaveDataV2 MainOf(const nlohmann::json& write) {
    // Returned with its default values if the write holds no object with the main record's key, so
    // a default result can also mean that the record was not sent.
    GameSaveDataV2 main;
    for (const auto& object : write.at("objects")) {
        if (object.at("key") == "GameSaveDataV2") {
            // The value is a string holding the serialized record, so it is first taken out of the
            // request and then read by the record's own type. A failed read marks the test as
            // failed but lets it go on.
            EXPECT_TRUE(
                GameSaveDataV2::Type().Read(object.at("value").get<std::string>(), main).Ok());
        }
    }
    return main;
}

// The device's identity the platform reports.
class FixedDevice final : public gamekit::IDeviceInfo {
public:
    explicit FixedDevice(std::string id) : id_(std::move(id)) {}
    std::string UniqueIdentifier() const override { return id_; }

private:
    std::string id_;
};

// Initialization starts and then stays there: the flow under test ends where it begins.
class Initialization : public IAsyncInitializationService, public IAutoSaveService {
public:
    engine::Task<void> InitializeAsync() override {
        ++started;
        // Nothing here completes this source, so a caller awaiting the task stays suspended. The
        // counter tells how often the flow got this far.
        return never.GetTask();
    }
    void StartAutoSaving() override {}
    void StopAutoSaving() override {}
    void RestartAutoSaving() override {}

    int started = 0;
    engine::TaskCompletionSource<void> never;
};

// Logins are counted so that a test can tell whether, and how often, the flow reported one; the
// other events are dropped.
class Analytics : public IAnalyticsService {
public:
    void SendResourceStateChanged() override {}
    void SendGameLoadTime() override {}
    void SendBuildNumber() override {}
    void SendLogin() override { ++logins; }
    int logins = 0;
};

// A device: its stored settings and secrets outlive a start; each start builds the project's
// cloud services, the kit against the local backend and the game's machine anew.
class Device {
public:
    Device(std::string id, const std::string& baseUrl) : identity(std::move(id)) {
        // The address has to end in its port: the text after the last colon is converted, so an
        // ending of :8080 gives 8080. With no port there, stoi would find no digits and throw. The
        // legacy client gets the address as a whole.
        server.Port = std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
        server.Key = kServerKey;
        legacyCloud.endpoint = baseUrl;
    }

    engine::InMemoryStoredSettings settings;
    engine::InMemorySecretStore secrets;
    FixedDevice identity;
    gamekit::PlayGamesStandIn playGames{"cloud-player", kPlayGamesSecret};
    gamekit::ServerConfigRecord server;
    PlayfabSettings legacyCloud;
    // Bound into each start by reference, so a test can change reachability while a start is
    // running.
    engine::SettableNetworkReachability network;
};

// One start of a device: the real save service, cloud save, migration and backend kit in a
// container with the cloud states; the rest of the flow recorded.
class Start {
public:
    Start(Device& device, engine::World& world, engine::HttpClient& http)
        : container(world), provider(container.Instantiator()) {
        auto& c = container;
        // The casts select the interface under which an object is bound. Objects passed this way
        // stay with their owner and are not copied, so a test can go on changing them through the
        // Device or the Start.
        c.Bind<engine::IHttpClient>().FromInstance(static_cast<engine::IHttpClient&>(http));
        c.Bind<engine::IStoredSettings>().FromInstance(
            static_cast<engine::IStoredSettings&>(device.settings));
        c.Bind<engine::ISecretStore>().FromInstance(
            static_cast<engine::ISecretStore&>(device.secrets));
        c.Bind<gamekit::IDeviceInfo>().FromInstance(
            static_cast<gamekit::IDeviceInfo&>(device.identity));
        c.Bind<gamekit::IPlayGamesPlatform>().FromInstance(
            static_cast<gamekit::IPlayGamesPlatform&>(device.playGames));
        gamekit::ServerRecord record;
        // Copied here, so a later change to the device's server settings affects only starts made
        // after it.
        record.Production = device.server;
        c.Bind<engine::INetworkReachability>().FromInstance(
            static_cast<engine::INetworkReachability&>(device.network));
        c.Bind<PlayfabSettings>().FromInstance(device.legacyCloud);
        c.BindInterfacesTo<PlayfabClient>();
        c.Install<gamekit::GameKitInstaller>(record, std::string("1.0.0"));
        c.Bind<gamekit::ILogger>().To<gamekit::EngineKitLogger>().AsSingle();

        c.Bind<IConfigsService>().FromInstance(
            static_cast<IConfigsService&>(save_test::Configs().service));
        c.Bind<IGraphicsQualityService>().FromInstance(
            static_cast<IGraphicsQualityService&>(graphics));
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
        // One fake answers for both nest interfaces, so levels and calculations come from the same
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
        // One object stands behind both interfaces, and the test can read its counter directly.
        c.Bind<IAsyncInitializationService, IAutoSaveService>().To<Initialization>().FromInstance(
            initialization);
        c.Bind<UIManagerProvider>().FromInstance(uiManagers);
        c.Build();
        c.Kernel().Initialize();
        machine = &c.Resolve<IGameStateMachine>();
        // Attached last, after Build and the kernel's Initialize, so a state entered during either
        // of them would not be in the list. Names are kept in short form, which is the form
        // Reached expects.
        entered = engine::ScopedSubscription(machine->OnStateEnter(), [this](IState* state) {
            states.push_back(engine::ShortTypeNameOf(*state));
        });
    }
    ~Start() {
        // The callback writes to this object's list; it is detached first, so states entered while
        // the kernel shuts down are not recorded.
        entered.Reset();
        // Done in the body, while the bound fakes still exist: as members declared after the
        // container, they are destroyed before it.
        container.Kernel().Dispose();
    }

    // The service is bound as a single instance, so tests work on the same one as the states.
    ISaveDataService& Saves() { return container.Resolve<ISaveDataService>(); }
    std::shared_ptr<GameSaveDataV2> Main() { return Saves().LoadData<GameSaveDataV2>(); }
    bool Reached(const std::string& state) const {
        // Only the latest state counts. One that was entered and left within the same frame is
        // missed, though it remains in the list; before the first entry the answer is false.
        return !states.empty() && states.back() == state;
    }

    // A pending link fails, as when the player cancels it.
    class Linking : public INakamaLinkingService {
    public:
        engine::Task<void> LinkAccount(Completion onComplete) override {
            // The callback runs before the finished task is returned, so the caller has its result
            // in the same call and no frame passes.
            onComplete(AccountLinkResult::Failed);
            return engine::CompletedTask();
        }
    };

    engine::DiContainer container;
    InstantiatorProvider provider;
    Journal journal;
    test_support::FakeTimeService clock;
    test_support::FakeSceneService scenes;
    save_test::FixedGraphicsQuality graphics;
    MapTypeProvider mapTypes;
    migration_test::FakeObjectives objectives;
    migration_test::FakeCheckpoints checkpoints;
    migration_test::FakeToolUpgrade tool;
    migration_test::FakeNests nests;
    Analytics analytics;
    Linking linking;
    // Takes the journal by name, so the journal has to be declared before it.
    states_test::ProgressCurtain progress{journal};
    DiagnosisService diagnosis;
    Initialization initialization;
    UIManagerProvider uiManagers;
    IGameStateMachine* machine = nullptr;
    std::vector<std::string> states;
    engine::ScopedSubscription entered;
};

// The local backend in-process, and the frames of the game's loop stepped with the network
// answering in between, as the stepped app runs them.
class CloudSyncTest : public ::testing::Test {
protected:
    CloudSyncTest() {
        engine::Time::ResetForTests();
        // The modules are added before the server starts, so the routes are there for the first
        // request.
        localserver::GameBackendOptions options;
        options.serverKey = kServerKey;
        options.googleSecret = kPlayGamesSecret;
        server.AddModule<localserver::GameBackendRoutes>(server.Clock(), std::move(options));
        legacyCloud = &server.AddModule<localserver::PlayfabRoutes>();
        // By convention port 0 lets the system pick a free one, so a Device can only be given its
        // address after this.
        EXPECT_TRUE(server.Start(0));
    }
    ~CloudSyncTest() override {
        // The server goes first, so no further answers are produced while routines and tasks are
        // being dropped.
        server.Stop();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // The test owns the result and ends the start by releasing it. That must happen before the
    // fixture goes, as the start uses its world and HTTP client.
    std::unique_ptr<Start> Begin(Device& device) {
        return std::make_unique<Start>(device, world, http);
    }
    // Steps until the start reaches the state, at most `frames` frames.
    bool RunUntil(Start& start, const std::string& state, int frames = 600) {
        // Returns without a step if the state is already reached. Otherwise pending requests get
        // up to two seconds before each frame, so the number of frames depends little on how fast
        // answers come. The default of 600 frames at 1/60 s is ten seconds of game time.
        for (int i = 0; i < frames && !start.Reached(state); ++i) {
            http.WaitUntilIdle(std::chrono::milliseconds(2000));
            loop.Step(1.0F / 60.0F);
        }
        return start.Reached(state);
    }
    // The bodies of the storage writes the backend received, each one parsed.
    std::vector<nlohmann::json> Writes() {
        std::vector<nlohmann::json> writes;
        // The kit sends writes as overridden POSTs on the read route: the body tells them apart.
        for (const auto& request : server.Requests().Snapshot()) {
            if (request.routeId != localserver::GameBackendRoutes::kStorageWriteRoute &&
                request.routeId != localserver::GameBackendRoutes::kStorageReadRoute) {
                continue;
            }
            // Parsing with exceptions off turns a malformed body into a discarded value, for which
            // contains is false, so it is skipped and does not end the test.
            nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
            if (body.contains("objects")) {
                writes.push_back(std::move(body));
            }
        }
        return writes;
    }

    engine::LogCapture log;
    localserver::LocalServer server;
    // The module belongs to the server, so this pointer is usable only as long as the server
    // exists.
    localserver::PlayfabRoutes* legacyCloud = nullptr;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::HttpClient http;
};

}  // namespace game::cloud_test
