#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/http/HttpClient.h"
#include "server/LocalServer.h"
#include "server/legacy/PlayfabRoutes.h"
#include "support/FuzzLoop.h"

namespace localserver {
namespace {

using Json = nlohmann::json;

constexpr const char* kTitle = "7E57A1";

// Raw HTTP against the legacy cloud, as any client could send it.
class PlayfabRoutesTest : public ::testing::Test {
protected:
    PlayfabRoutesTest() {
        legacy.SetTitleId(kTitle);
        if (!server.Start()) {
            throw std::runtime_error("the server did not start");
        }
    }

    engine::HttpResponse Call(const std::string& call, const Json& body,
                              const std::string& ticket = "") {
        engine::HttpRequest request;
        request.method = engine::HttpMethod::Post;
        request.url = server.BaseUrl() + "/Client/" + call;
        if (!ticket.empty()) {
            request.headers.emplace("X-Authorization", ticket);
        }
        request.body = body.dump();
        request.timeout = std::chrono::seconds(5);
        return client.SendBlocking(request);
    }
    engine::HttpResponse Login(const std::string& customId, bool create = true,
                               const std::string& title = kTitle) {
        return Call("LoginWithCustomID",
                    {{"CustomId", customId}, {"CreateAccount", create}, {"TitleId", title}});
    }
    static Json Data(const engine::HttpResponse& response) {
        const Json body = Json::parse(response.body);
        EXPECT_EQ(body["code"], 200);
        EXPECT_EQ(body["status"], "OK");
        return body["data"];
    }
    static void ExpectError(const engine::HttpResponse& response, int status, const char* error) {
        EXPECT_EQ(response.status, status) << response.body;
        const Json body = Json::parse(response.body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << response.body;
        EXPECT_EQ(body["code"], status);
        EXPECT_EQ(body["error"], error);
        EXPECT_TRUE(body["errorCode"].is_number_integer());
        EXPECT_TRUE(body["status"].is_string());
        EXPECT_FALSE(body["errorMessage"].get<std::string>().empty());
    }

    LocalServer server;
    PlayfabRoutes& legacy = server.AddModule<PlayfabRoutes>();
    engine::HttpClient client;
};

TEST_F(PlayfabRoutesTest, LoginCreatesAPlayerOnceAndFindsItAfterwards) {
    const auto created = Login("Android_g111");
    ASSERT_EQ(created.status, 200) << created.body;
    const Json first = Data(created);
    EXPECT_TRUE(first["NewlyCreated"].get<bool>());
    EXPECT_FALSE(first["PlayFabId"].get<std::string>().empty());
    EXPECT_TRUE(legacy.PlayerExists("Android_g111"));

    // Without account creation a known player still signs in, under the same id.
    const auto found = Login("Android_g111", false);
    ASSERT_EQ(found.status, 200) << found.body;
    const Json second = Data(found);
    EXPECT_FALSE(second["NewlyCreated"].get<bool>());
    EXPECT_EQ(second["PlayFabId"], first["PlayFabId"]);
    EXPECT_NE(second["SessionTicket"], first["SessionTicket"]);
}

TEST_F(PlayfabRoutesTest, LoginsThatDoNotFitAreRefused) {
    struct Case {
        const char* name;
        Json body;
        int status;
        const char* error;
    };
    const Case cases[] = {
        {"other title",
         {{"CustomId", "Android_a"}, {"CreateAccount", true}, {"TitleId", "0THER"}},
         400,
         "InvalidTitleId"},
        {"no title", {{"CustomId", "Android_a"}, {"CreateAccount", true}}, 400, "InvalidTitleId"},
        {"unknown player, no creation",
         {{"CustomId", "Android_b"}, {"CreateAccount", false}, {"TitleId", kTitle}},
         400,
         "AccountNotFound"},
        {"no custom id", {{"CreateAccount", true}, {"TitleId", kTitle}}, 400, "InvalidParams"},
        {"custom id not a text", {{"CustomId", 7}, {"TitleId", kTitle}}, 400, "InvalidParams"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectError(Call("LoginWithCustomID", c.body), c.status, c.error);
    }
    ExpectError(Call("LoginWithCustomID", Json::array()), 400, "InvalidParams");
    EXPECT_FALSE(legacy.PlayerExists("Android_a"));
    EXPECT_FALSE(legacy.PlayerExists("Android_b"));
}

TEST_F(PlayfabRoutesTest, CallsAfterLoginNeedAKnownTicket) {
    legacy.SetPlayerData("Android_c", "GameSaveDataV2", "{}");
    const Json keys = {{"Keys", {"GameSaveDataV2"}}};
    ExpectError(Call("GetUserData", keys), 401, "NotAuthenticated");
    ExpectError(Call("GetUserData", keys, "0123-not-a-ticket"), 401, "NotAuthenticated");
    ExpectError(Call("UpdateUserTitleDisplayName", {{"DisplayName", "Ash"}}, "0123-not-a-ticket"),
                401, "NotAuthenticated");
    EXPECT_EQ(legacy.DisplayNameOf("Android_c"), "");

    const std::string ticket = Data(Login("Android_c"))["SessionTicket"];
    const auto renamed = Call("UpdateUserTitleDisplayName", {{"DisplayName", "Ash"}}, ticket);
    ASSERT_EQ(renamed.status, 200) << renamed.body;
    EXPECT_EQ(legacy.DisplayNameOf("Android_c"), "Ash");
}

TEST_F(PlayfabRoutesTest, UserDataAnswersTheAskedKeysThePlayerHolds) {
    legacy.SetPlayerData("Android_d", "GameSaveDataV2", R"({"actualPlaytime":90})");
    legacy.SetPlayerData("Android_d", "ShopSaveData", "{}");
    legacy.SetPlayerData("Android_e", "InventorySaveData", "{}");
    const Json login = Data(Login("Android_d", false));

    const auto answer = Call("GetUserData",
                             {{"PlayFabId", login["PlayFabId"]},
                              {"Keys", {"GameSaveDataV2", "InventorySaveData", "CloudUpdate"}}},
                             login["SessionTicket"]);

    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(Data(answer)["Data"],
              Json({{"GameSaveDataV2", {{"Value", R"({"actualPlaytime":90})"}}}}));
}

// A ticket reads its own player's data only, whichever id the request names.
TEST_F(PlayfabRoutesTest, UserDataOfAnotherPlayerIsRefused) {
    legacy.SetPlayerData("Android_victim", "GameSaveDataV2", R"({"actualPlaytime":900})");
    const Json victim = Data(Login("Android_victim", false));
    const Json caller = Data(Login("Android_other"));
    for (const std::string& playFabId :
         {victim["PlayFabId"].get<std::string>(), std::string("FFFF")}) {
        SCOPED_TRACE(playFabId);
        const auto answer =
            Call("GetUserData", {{"PlayFabId", playFabId}, {"Keys", {"GameSaveDataV2"}}},
                 caller["SessionTicket"]);
        ExpectError(answer, 403, "NotAuthorized");
        EXPECT_EQ(answer.body.find("actualPlaytime"), std::string::npos);
    }
}

// A session ticket lasts a day of the server's clock.
TEST_F(PlayfabRoutesTest, SessionTicketsExpire) {
    server.Clock().Set(1'800'000'000);
    legacy.SetPlayerData("Android_f", "GameSaveDataV2", "{}");
    const std::string ticket = Data(Login("Android_f", false))["SessionTicket"];
    const Json keys = {{"Keys", {"GameSaveDataV2"}}};
    server.Clock().Advance(PlayfabRoutes::kTicketLifetimeSeconds - 1);
    EXPECT_EQ(Call("GetUserData", keys, ticket).status, 200);
    server.Clock().Advance(1);
    ExpectError(Call("GetUserData", keys, ticket), 401, "NotAuthenticated");
    ExpectError(Call("UpdateUserTitleDisplayName", {{"DisplayName", "Ash"}}, ticket), 401,
                "NotAuthenticated");
    const std::string fresh = Data(Login("Android_f", false))["SessionTicket"];
    EXPECT_EQ(Call("GetUserData", keys, fresh).status, 200);
}

// Hostile bodies get an error answer, never a crash.
TEST_F(PlayfabRoutesTest, Fuzz) {
    legacy.SetPlayerData("Android_z", "GameSaveDataV2", "{}");
    const std::string ticket = Data(Login("Android_z", false))["SessionTicket"];
    test_support::RunFuzzLoop(
        {test_support::DeepNesting(200'000), test_support::DeepObject(20'000),
         R"({"Keys":["GameSaveDataV2"]})", R"({"CustomId":"Android_z","TitleId":"7E57A1"})"},
        [&](std::string_view body) {
            engine::HttpRequest request;
            request.method = engine::HttpMethod::Post;
            request.url = server.BaseUrl() + "/Client/GetUserData";
            request.headers.emplace("X-Authorization", ticket);
            request.body = std::string(body);
            request.timeout = std::chrono::seconds(5);
            const auto answer = client.SendBlocking(request);
            EXPECT_TRUE(answer.status == 200 || answer.status == 400 || answer.status == 403 ||
                        answer.status == 413)
                << answer.status << " " << answer.body;
        },
        150);
}

}  // namespace
}  // namespace localserver
