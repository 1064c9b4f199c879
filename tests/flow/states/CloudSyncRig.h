#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "debug/diagnosis/DiagnosisService.h"
#include "engine/device/INetworkReachability.h"
#include "engine/di/DiContainer.h"
#include "engine/di/TypeName.h"
#include "engine/http/HttpClient.h"
#include "engine/loop/FrameLoop.h"
#include "engine/storage/InMemorySecretStore.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Canvas.h"
#include "flow/states/ConnectToCloudState.h"
#include "flow/states/GameStateMachine.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/backend/PlayGamesStandIn.h"
#include "persistence/backend/ServerRecord.h"
#include "persistence/dialogs/CloudSaveConflictDialog.h"
#include "persistence/legacy/PlayfabSettings.h"
#include "server/LocalServer.h"
#include "server/backend/GameBackendRoutes.h"
#include "server/legacy/PlayfabRoutes.h"
#include "support/QuietAnalytics.h"
#include "tests/flow/states/FlowRig.h"
#include "tests/persistence/migration/MigrationRig.h"
#include "ui/core/Button.h"

namespace game::cloud_test {

using states_test::Journal;

constexpr const char* kServerKey = "cloud-states-server-key";
constexpr const char* kPlayGamesSecret = "cloud-states-play-games-secret";

// The main record as a write sent it.
GameSaveDataV2 MainOf(const nlohmann::json& write);

// The device's identity the platform reports.
class FixedDevice final : public gamekit::IDeviceInfo {
public:
    explicit FixedDevice(std::string id) : id_(std::move(id)) {}
    ~FixedDevice() override;
    std::string UniqueIdentifier() const override { return id_; }

private:
    std::string id_;
};

// Initialization starts and then stays there: the flow under test ends where it begins.
class Initialization : public IAsyncInitializationService, public IAutoSaveService {
public:
    ~Initialization() override;
    engine::Task<void> InitializeAsync() override;
    void StartAutoSaving() override {}
    void StopAutoSaving() override {}
    void RestartAutoSaving() override {}

    int started = 0;
    engine::TaskCompletionSource<void> never;
};

class Analytics : public test_support::QuietAnalytics {
public:
    ~Analytics() override;
    void SendLogin() override { ++logins; }
    int logins = 0;
};

// A device: its stored settings and secrets outlive a start; each start builds the project's
// cloud services, the kit against the local backend and the game's machine anew.
class Device {
public:
    Device(std::string id, const std::string& baseUrl);

    engine::InMemoryStoredSettings settings;
    engine::InMemorySecretStore secrets;
    FixedDevice identity;
    gamekit::PlayGamesStandIn playGames{"cloud-player", kPlayGamesSecret};
    gamekit::ServerConfigRecord server;
    PlayfabSettings legacyCloud;
    engine::SettableNetworkReachability network;
};

// One start of a device: the real save service, cloud save, migration and backend kit in a
// container with the cloud states; the rest of the flow recorded.
class Start {
public:
    Start(Device& device, engine::World& world, engine::HttpClient& http);
    ~Start();

    ISaveDataService& Saves() { return container.Resolve<ISaveDataService>(); }
    std::shared_ptr<GameSaveDataV2> Main() { return Saves().LoadData<GameSaveDataV2>(); }
    bool Reached(const std::string& state) const {
        return !states.empty() && states.back() == state;
    }

    // A pending link fails, as when the player cancels it.
    class Linking : public INakamaLinkingService {
    public:
        ~Linking() override;
        engine::Task<void> LinkAccount(Completion onComplete) override;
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
    CloudSyncTest();
    ~CloudSyncTest() override;

    std::unique_ptr<Start> Begin(Device& device) {
        return std::make_unique<Start>(device, world, http);
    }
    // Steps until the start reaches the state, at most `frames` frames.
    bool RunUntil(Start& start, const std::string& state, int frames = 600);
    // The bodies of the storage writes the backend received, each one parsed.
    std::vector<nlohmann::json> Writes();

    engine::LogCapture log;
    localserver::LocalServer server{{.dataFolder = {}, .recordedRequests = 256}};
    localserver::PlayfabRoutes* legacyCloud = nullptr;
    localserver::GameBackendRoutes* backend = nullptr;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::HttpClient http;
};

}  // namespace game::cloud_test
