/*
 * Holds the shared parts of the cloud sync tests: a local server with a game backend and a legacy
 * cloud, devices pointed at it, and helpers that step a start and read back what was written. The
 * server lives as long as the fixture, so several devices can meet the same stored records.
 */
#include "tests/flow/states/CloudSyncRig.h"

#include "server/backend/GameBackendRoutes.h"

namespace game::cloud_test {

// Without such an object the result is a default record; with several, each is read into the same
// record in turn.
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

// Counts the call and returns a task that stays pending until its source is completed.
engine::Task<void> Initialization::InitializeAsync() {
    ++started;
    return never.GetTask();
}

Analytics::~Analytics() = default;

Device::Device(std::string id, const std::string& baseUrl) : identity(std::move(id)) {
    // Takes the digits after the last colon, so a base URL ending in ":8080" gives port 8080.
    server.Port = std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
    server.Key = kServerKey;
    legacyCloud.endpoint = baseUrl;
}

CloudSyncTest::CloudSyncTest() {
    engine::Time::ResetForTests();
    localserver::GameBackendOptions options;
    options.serverKey = kServerKey;
    options.googleSecret = kPlayGamesSecret;
    backend = &server.AddModule<localserver::GameBackendRoutes>(server.Clock(), std::move(options));
    legacyCloud = &server.AddModule<localserver::PlayfabRoutes>();
    // Port 0 lets the system pick a free one.
    EXPECT_TRUE(server.Start(0));
}

CloudSyncTest::~CloudSyncTest() {
    // The server stops before the shared runners are cleared.
    server.Stop();
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Time::ResetForTests();
}

bool CloudSyncTest::RunUntil(Start& start, const std::string& state, int frames) {
    for (int i = 0; i < frames && !start.Reached(state); ++i) {
        // Waits for real requests before each simulated frame, so the frame limit does not depend
        // on network speed.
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
        // A body that is not JSON gives a discarded value instead of an exception, and is then
        // skipped.
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (body.contains("objects")) {
            writes.push_back(std::move(body));
        }
    }
    return writes;
}

}  // namespace game::cloud_test
