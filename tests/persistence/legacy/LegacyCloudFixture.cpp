/*
 * Starts a local server with the legacy routes, points the client settings at it and drives logins
 * through the main loop. Login pumps until an answer arrives, then calls Settle so that a repeated
 * answer is counted too. The destructor cancels open requests before it resets the scheduler.
 */
#include "tests/persistence/legacy/LegacyCloudFixture.h"

namespace game::testing {

Install::Install(engine::IHttpClient& http, const PlayfabSettings& settings, std::string playerId)
    : playGames(std::move(playerId), "legacy-test-secret"),
      client(http, settings),
      social(playGames, reachability, client, settings),
      cloud(saves, social, client) {}

Install::~Install() = default;

LegacyCloudTest::LegacyCloudTest() {
    legacy.SetTitleId(kTitleId);
    if (!server.Start()) {
        // A gtest ASSERT cannot be used in a constructor, so a failed start is thrown.
        throw std::runtime_error("the server did not start");
    }
    settings.endpoint = server.BaseUrl();
    settings.titleId = kTitleId;
}

LegacyCloudTest::~LegacyCloudTest() {
    http.CancelAll();
    engine::TaskScheduler::Current().Reset();
}

CloudSaveResult LegacyCloudTest::Login(Install& install) {
    Answers<CloudSaveResult> answers;
    install.social.Login(answers.Callback());
    EXPECT_TRUE(gamekit::testing::PumpUntil([&] { return answers.count > 0; }));
    Settle();
    EXPECT_EQ(answers.count, 1);
    // Without an answer this yields RefusedLogin, so a caller expecting Success fails.
    return answers.last.value_or(CloudSaveResult::RefusedLogin);
}

void LegacyCloudTest::Settle() {
    for (int i = 0; i < 30; ++i) {
        engine::TaskScheduler::Current().RunUpdatePhase();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<nlohmann::json> LegacyCloudTest::BodiesOf(const char* route) {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : server.Requests().Snapshot()) {
        if (request.routeId == route) {
            bodies.push_back(nlohmann::json::parse(request.body));
        }
    }
    return bodies;
}

}  // namespace game::testing
