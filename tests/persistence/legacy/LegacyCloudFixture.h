#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/INetworkReachability.h"
#include "engine/http/HttpClient.h"
#include "engine/tasks/TaskScheduler.h"
#include "persistence/backend/PlayGamesStandIn.h"
#include "persistence/legacy/PlayfabClient.h"
#include "persistence/legacy/PlayfabCloudSaveService.h"
#include "persistence/legacy/PlayfabSocialService.h"
#include "server/LocalServer.h"
#include "server/legacy/PlayfabRoutes.h"
#include "support/FakeSaveDataService.h"
#include "tests/persistence/backend/KitFixture.h"

namespace game::testing {

constexpr const char* kTitleId = "7E57A1";

// One install of the game: its Google Play Games player, network, records and the two legacy
// services wired as the container wires them.
struct Install {
    Install(engine::IHttpClient& http, const PlayfabSettings& settings, std::string playerId);
    ~Install();

    gamekit::PlayGamesStandIn playGames;
    engine::SettableNetworkReachability reachability;
    PlayfabClient client;
    PlayfabSocialService social;
    test_support::FakeSaveDataService saves;
    PlayfabCloudSaveService cloud;
};

// Counts how often a request answered, and keeps the last answer.
template <typename T>
struct Answers {
    int count = 0;
    std::optional<T> last;

    auto Callback() {
        return [this](T value) {
            ++count;
            last = std::move(value);
        };
    }
};

// A running legacy cloud and the client side's settings pointing at it.
class LegacyCloudTest : public ::testing::Test {
protected:
    LegacyCloudTest();
    ~LegacyCloudTest() override;

    // Signs the install in and waits for the answer.
    CloudSaveResult Login(Install& install);
    // Runs the main loop a little longer, so that a second answer would have arrived.
    static void Settle();
    std::vector<nlohmann::json> BodiesOf(const char* route);

    localserver::LocalServer server{{.dataFolder = {}, .recordedRequests = 256}};
    localserver::PlayfabRoutes& legacy = server.AddModule<localserver::PlayfabRoutes>();
    engine::HttpClient http;
    PlayfabSettings settings;
};

}  // namespace game::testing
