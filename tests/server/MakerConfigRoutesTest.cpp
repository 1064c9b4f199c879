/*
 * Checks over HTTP how the configuration routes authorize requests, find documents and tell the
 * time. A version request with the app token returns settings and a URL, and that URL yields the
 * document without a token. Documents and token enter through the module's setters or through
 * files in the data folder, and a document set by a setter takes precedence over the file's. Most
 * tests use the running server of ServerTest; the one about files builds its own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace localserver {
namespace {

using testing::DataFolder;
using testing::kAppToken;
using testing::ServerTest;

// The version inside, 42, differs from the 1.2.3 it is stored under below: lookup goes by the
// path, and the text comes back byte for byte.
constexpr const char* kDocument = R"({"version":"42","game_config":{"coins":5}})";

// The client's two-stage fetch: the first stage with the app token names the second.
TEST_F(ServerTest, TheFirstStageNamesTheDocumentTheSecondStageServes) {
    maker.SetDocument("game-7", "1.2.3", kDocument);
    maker.SetFirstStageAnswer({.country = "de",
                               .countryCode = "DE",
                               .debug = true,
                               .mediationDebugger = false,
                               .gdpr = true});

    engine::HttpRequest first;
    first.url = server.BaseUrl() + "/configs/version/game-7/1.2.3";
    // The space and the & in the device id have to be escaped on the way. Sent raw, the & would
    // end the value at "dev 1", and the check on the recorded query would fail.
    first.query = {{"request_id", "123456789"}, {"device_id", "dev 1&2"}};
    first.headers.emplace("Authorization", std::string("Bearer ") + kAppToken);
    auto firstTask = client.Send(first);
    // Nothing else in this test runs the scheduler, so the loop runs its update phase until the
    // task has its answer, giving up after 10000 rounds.
    for (int i = 0; i < 10000 && firstTask.IsPending(); ++i) {
        engine::TaskScheduler::Current().RunUpdatePhase();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto answer = firstTask.Result();
    ASSERT_EQ(answer.status, 200) << answer.body;
    const auto stage = nlohmann::json::parse(answer.body);
    EXPECT_EQ(stage["country"], "de");
    EXPECT_EQ(stage["country_code"], "DE");
    EXPECT_EQ(stage["debug"], true);
    EXPECT_EQ(stage["mediation_debugger"], false);
    EXPECT_EQ(stage["gdpr"], true);
    const std::string url = stage["url"];
    EXPECT_EQ(url, server.BaseUrl() + "/configs/document/game-7/1.2.3");

    // The URL is complete, so Get uses it as it stands, and the empty token leaves out the
    // Authorization header.
    const auto document = Get(url, "");
    EXPECT_EQ(document.status, 200);
    EXPECT_EQ(document.body, kDocument);

    const auto requests = server.Requests().Snapshot();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].routeId, MakerConfigRoutes::kVersionRoute);
    EXPECT_TRUE(requests[0].hadAuthorization);
    EXPECT_EQ(requests[0].query.find("device_id")->second, "dev 1&2");
    EXPECT_EQ(requests[1].routeId, MakerConfigRoutes::kDocumentRoute);
    EXPECT_FALSE(requests[1].hadAuthorization);
    // The scheduler comes from Current() and not from the fixture, so it is reset here instead of
    // passing on state to the next test.
    engine::TaskScheduler::Current().Reset();
}

TEST_F(ServerTest, AuthorizedRoutesNeedTheExactBearerAppToken) {
    maker.SetDocument("g", "1", kDocument);
    struct Case {
        const char* path;
        std::string authorization;
        int status;
    };
    const std::string good = std::string("Bearer ") + kAppToken;
    // Besides a missing header, the list tries the bare token, a wrong one, another scheme, and
    // the right token with one more character, which a mere prefix comparison would let through.
    const Case cases[] = {
        {"/configs/version/g/1", good, 200},
        {"/configs/version/g/1", "", 401},
        {"/configs/version/g/1", kAppToken, 401},
        {"/configs/version/g/1", "Bearer wrong", 401},
        {"/configs/version/g/1", good + "x", 401},
        {"/configs/version/g/1", "Basic " + std::string(kAppToken), 401},
        {"/info", good, 200},
        {"/info", "", 401},
        {"/info", "Bearer ", 401},
        {"/configs/document/g/1", "", 200},
    };
    for (const auto& c : cases) {
        engine::HttpRequest request;
        request.url = server.BaseUrl() + c.path;
        // Empty text means no header at all, a different case from "Bearer " with nothing after
        // it.
        if (!c.authorization.empty()) {
            request.headers.emplace("Authorization", c.authorization);
        }
        const auto response = client.SendBlocking(request);
        EXPECT_EQ(response.status, c.status) << c.path << " with \"" << c.authorization << "\"";
    }
    // Without any token set, nothing is authorized, not even an empty bearer.
    maker.SetAppToken("");
    EXPECT_EQ(Get("/info", "").status, 401);
    EXPECT_EQ(Get("/configs/version/g/1", "").status, 401);
}

TEST_F(ServerTest, UnknownOrOddNamesFindNoDocument) {
    maker.SetDocument("g", "1", kDocument);
    // %2F and %2E are an escaped slash and dot, so two of these paths try to climb out through
    // "..". Others name an unknown game or version, or have a segment too many or too few.
    for (const char* path :
         {"/configs/version/g/2", "/configs/version/other/1", "/configs/document/g/2",
          "/configs/document/..%2F..%2Fetc/passwd", "/configs/document/g/1/extra",
          "/configs/version/g", "/configs/document/%2E%2E/1"}) {
        // Get sends the valid token, so a refusal for lack of authorization, 401, cannot stand in
        // for the expected 404.
        EXPECT_EQ(Get(path).status, 404) << path;
    }
    maker.RemoveDocument("g", "1");
    EXPECT_EQ(Get("/configs/document/g/1").status, 404);
}

TEST(MakerConfigRoutesFiles, TheDataFolderSuppliesTokenAndDocuments) {
    DataFolder data;
    // The header must match the token exactly, so the line end in the file may not count as part
    // of it.
    data.Write("maker/app_token", std::string(kAppToken) + "\n");
    data.Write("maker/GameConfig_g_1.json", R"({"from":"file"})");
    // ServerTest sets the token in its constructor, which would hide whether the file's token is
    // used.
    LocalServer server({.dataFolder = data.Path(), .recordedRequests = 256});
    auto& maker = server.AddModule<MakerConfigRoutes>();
    ASSERT_TRUE(server.Start());
    engine::HttpClient client;
    const auto get = [&](const std::string& path) {
        engine::HttpRequest request;
        request.url = server.BaseUrl() + path;
        request.headers.emplace("Authorization", std::string("Bearer ") + kAppToken);
        return client.SendBlocking(request);
    };
    EXPECT_EQ(get("/configs/version/g/1").status, 200);
    EXPECT_EQ(get("/configs/document/g/1").body, R"({"from":"file"})");
    EXPECT_EQ(get("/info").status, 200);
    // Replaces the document while the server runs; the next request already sees it, although the
    // file is still there.
    maker.SetDocument("g", "1", R"({"from":"test"})");
    EXPECT_EQ(get("/configs/document/g/1").body, R"({"from":"test"})");
}

TEST_F(ServerTest, ServerTimeFollowsTheControllableClock) {
    const auto read = [&] {
        const auto response = Get("/info");
        EXPECT_EQ(response.status, 200);
        return nlohmann::json::parse(response.body)["ts_int"].get<std::int64_t>();
    };
    const std::int64_t now = read();
    EXPECT_GT(now, 1700000000);  // the system clock by default
    server.Clock().Set(1800000000);
    // A set clock stands still: the reading is exact however long the request takes, and
    // Advance(90) then gives exactly 1800000090.
    EXPECT_EQ(read(), 1800000000);
    server.Clock().Advance(90);
    EXPECT_EQ(read(), 1800000090);
    server.Clock().FollowSystemClock();
    // Both readings can fall within the same second, so equal values are accepted.
    EXPECT_GE(read(), now);
}

}  // namespace
}  // namespace localserver
