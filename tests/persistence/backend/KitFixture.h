#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/http/HttpClient.h"
#include "engine/storage/InMemorySecretStore.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "persistence/backend/AccountLinkingHandler.h"
#include "persistence/backend/AuthHandler.h"
#include "persistence/backend/BackendClient.h"
#include "persistence/backend/CloudStorageHandler.h"
#include "persistence/backend/PlayGamesAuthProvider.h"
#include "persistence/backend/PlayGamesStandIn.h"
#include "persistence/backend/RpcHandler.h"
#include "persistence/backend/SessionHandler.h"
#include "persistence/backend/UserHandler.h"
#include "server/LocalServer.h"
#include "server/backend/GameBackendRoutes.h"

namespace game::gamekit::testing {

constexpr const char* kServerKey = "kit-test-server-key";
constexpr const char* kGoogleSecret = "kit-test-play-games-secret";

class FixedDevice final : public IDeviceInfo {
public:
    explicit FixedDevice(std::string id);
    ~FixedDevice() override;
    std::string UniqueIdentifier() const override { return id_; }

private:
    std::string id_;
};

// Runs the main loop's update phase until the task is done (about ten seconds at most).
template <typename T>
T Await(const engine::Task<T>& task) {
    for (int i = 0; i < 10000 && task.IsPending(); ++i) {
        engine::TaskScheduler::Current().RunUpdatePhase();
        if (task.IsPending()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (task.IsPending()) {
        throw std::runtime_error("the task did not finish");
    }
    return task.Result();
}

// Runs the main loop until `done` holds (about ten seconds at most).
template <typename F>
bool PumpUntil(F done) {
    for (int i = 0; i < 10000 && !done(); ++i) {
        engine::TaskScheduler::Current().RunUpdatePhase();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Everything one device has: its stores (which survive a restart of the kit) and the kit.
struct Device {
    explicit Device(std::string id);
    ~Device();
    FixedDevice device;
    engine::InMemoryStoredSettings settings;
    engine::InMemorySecretStore secrets;
    PlayGamesStandIn playGames{"player-one", kGoogleSecret};
};

// The kit wired as the game wires it, talking to the local backend over loopback HTTP.
struct Kit {
    Kit(Device& on, engine::IHttpClient& http, const std::string& baseUrl,
        std::string appVersion = "1.4.2.7", KitSettings kitSettings = Quick());
    ~Kit();

    static KitSettings Quick();
    static ServerConfigRecord ServerAt(const std::string& baseUrl);
    // The user service's subscription, as the container makes it.
    void FollowSessions();

    EngineKitLogger logger;
    KitStore store;
    PlayGamesAuthProvider provider;
    BackendClient client;
    AuthHandler auth;
    SessionHandler sessions;
    RpcHandler rpc;
    UserHandler users;
    CloudStorageHandler storage;
    AccountLinkingHandler linking;
};

// A running local backend and a client to reach it.
class BackendTest : public ::testing::Test {
protected:
    BackendTest();
    ~BackendTest() override;

    localserver::backend::BackendService& Backend();
    std::unique_ptr<Kit> MakeKit(Device& device, std::string appVersion = "1.4.2.7",
                                 KitSettings settings = Kit::Quick());
    int Requests(const char* route);

    localserver::LocalServer server{{.dataFolder = {}, .recordedRequests = 256}};
    localserver::GameBackendRoutes& routes = server.AddModule<localserver::GameBackendRoutes>(
        server.Clock(),
        localserver::GameBackendOptions{
            .databaseFile = {}, .serverKey = kServerKey, .googleSecret = kGoogleSecret});
    engine::HttpClient http;
};

}  // namespace game::gamekit::testing
