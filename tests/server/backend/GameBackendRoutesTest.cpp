#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/http/HttpClient.h"
#include "server/LocalServer.h"
#include "server/backend/GameBackendRoutes.h"
#include "support/FuzzLoop.h"

namespace localserver {
namespace {

using Json = nlohmann::json;

constexpr const char* kKey = "routes-test-key";

// Raw HTTP against the game backend, as any client could send it.
class GameBackendRoutesTest : public ::testing::Test {
protected:
    GameBackendRoutesTest() {
        if (!server.Start()) {
            throw std::runtime_error("the server did not start");
        }
    }

    engine::HttpResponse Call(const std::string& method, const std::string& path,
                              const std::string& authorization, const std::string& body = "{}") {
        engine::HttpRequest request;
        request.method = method == "GET" ? engine::HttpMethod::Get : engine::HttpMethod::Post;
        if (method == "PUT") {
            request.headers.emplace("X-HTTP-Method-Override", "PUT");
        }
        request.url = server.BaseUrl() + path;
        if (!authorization.empty()) {
            request.headers.emplace("Authorization", authorization);
        }
        request.body = body;
        request.timeout = std::chrono::seconds(5);
        return client.SendBlocking(request);
    }
    static std::string Basic(const std::string& key) {
        // base64 of "<key>:" for the two keys used here.
        return key == kKey ? "Basic cm91dGVzLXRlc3Qta2V5Og==" : "Basic d3Jvbmc6";
    }
    // A new user's bearer header.
    std::string SignUp(const std::string& deviceId) {
        const auto answer = Call("POST", "/v2/account/authenticate/device", Basic(kKey),
                                 Json{{"id", deviceId}}.dump());
        EXPECT_EQ(answer.status, 200) << answer.body;
        return "Bearer " + Json::parse(answer.body)["token"].get<std::string>();
    }
    static int Code(const engine::HttpResponse& response) {
        const auto body = Json::parse(response.body, nullptr, false);
        return body.is_object() ? body.value("code", -1) : -1;
    }

    LocalServer server;
    GameBackendRoutes& routes = server.AddModule<GameBackendRoutes>(
        server.Clock(),
        GameBackendOptions{
            .databaseFile = {}, .serverKey = std::string(kKey), .googleSecret = "g"});
    engine::HttpClient client;
};

TEST_F(GameBackendRoutesTest, AuthenticationNeedsTheServerKeyAndEveryOtherCallABearerToken) {
    struct Case {
        const char* method;
        const char* path;
        std::string authorization;
        int status;
        int code;
    };
    const std::string bearer = SignUp("routes-device-0001");
    const Case cases[] = {
        {"POST", "/v2/account/authenticate/device", "", 401, 16},
        {"POST", "/v2/account/authenticate/device", Basic("wrong"), 401, 16},
        {"POST", "/v2/account/authenticate/device", bearer, 401, 16},
        {"POST", "/v2/account/session/refresh", "", 401, 16},
        {"GET", "/v2/account", "", 401, 16},
        {"GET", "/v2/account", Basic(kKey), 401, 16},
        {"GET", "/v2/account", "Bearer not.a.token", 401, 16},
        {"PUT", "/v2/account", "", 401, 16},
        {"POST", "/v2/account/link/google", "", 401, 16},
        {"POST", "/v2/account/unlink/device", "", 401, 16},
        {"PUT", "/v2/storage", "", 401, 16},
        {"POST", "/v2/storage", "", 401, 16},
        {"PUT", "/v2/storage/delete", "", 401, 16},
        {"POST", "/v2/rpc/gamekit_client_user_update_metadata_rpc", "", 401, 16},
        {"POST", "/v2/session/logout", "", 401, 16},
        {"GET", "/v2/account", bearer, 200, -1},
        {"GET", "/v2/no/such/thing", bearer, 404, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " with '" + c.authorization + "'");
        const auto answer = Call(c.method, c.path, c.authorization,
                                 std::string(c.path) == "/v2/account/authenticate/device"
                                     ? R"({"id":"routes-device-0002"})"
                                     : "{}");
        EXPECT_EQ(answer.status, c.status) << answer.body;
        EXPECT_EQ(Code(answer), c.code);
        if (c.status == 401) {
            EXPECT_TRUE(answer.Header("WWW-Authenticate"));
        }
    }
    EXPECT_FALSE(routes.Service().UserIdForDevice("routes-device-0002"));
}

TEST_F(GameBackendRoutesTest, DeviceAuthenticationRules) {
    struct Case {
        const char* name;
        std::string query;
        std::string body;
        int status;
        int code;
    };
    SignUp("routes-device-0001");
    const Case cases[] = {
        {"too short an id", "", R"({"id":"short"})", 400, 3},
        {"an id with a space", "", R"({"id":"has a space inside"})", 400, 3},
        {"vars that are not texts", "", R"({"id":"routes-device-0009","vars":{"a":1}})", 400, 3},
        {"a body that is not JSON", "", "{not json", 400, 3},
        {"no account and create=false", "?create=false", R"({"id":"routes-device-0003"})", 404, 5},
        {"a user name in use", "?username=taken", R"({"id":"routes-device-0004"})", 200, -1},
        {"the same user name again", "?username=taken", R"({"id":"routes-device-0005"})", 409, 6},
        {"an existing device with create=false", "?create=false", R"({"id":"routes-device-0001"})",
         200, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer =
            Call("POST", "/v2/account/authenticate/device" + c.query, Basic(kKey), c.body);
        EXPECT_EQ(answer.status, c.status) << answer.body;
        EXPECT_EQ(Code(answer), c.code);
    }
}

TEST_F(GameBackendRoutesTest, LinksAreExclusiveAndTheLastIdentifierStays) {
    const std::string alice = SignUp("routes-device-alice");
    const std::string bob = SignUp("routes-device-bob01");
    const auto link = [&](const std::string& who, const char* what, const std::string& id) {
        return Call("POST", std::string("/v2/account/link/") + what, who, Json{{"id", id}}.dump());
    };
    const auto unlink = [&](const std::string& who, const std::string& id) {
        return Call("POST", "/v2/account/unlink/device", who, Json{{"id", id}}.dump());
    };
    EXPECT_EQ(link(bob, "device", "routes-device-alice").status, 409);
    EXPECT_EQ(link(alice, "device", "routes-device-alice").status, 200);
    EXPECT_EQ(unlink(alice, "routes-device-alice").status, 403);
    EXPECT_EQ(unlink(alice, "routes-device-bob01").status, 403);
    EXPECT_EQ(link(alice, "device", "routes-device-alice-2").status, 200);
    EXPECT_EQ(unlink(alice, "routes-device-alice").status, 200);
    EXPECT_EQ(Call("POST", "/v2/account/link/google", alice, R"({"token":"pgs.x.00.ff"})").status,
              401);
}

TEST_F(GameBackendRoutesTest, StorageIsPerUserWithVersionChecks) {
    const std::string alice = SignUp("routes-device-alice");
    const std::string bob = SignUp("routes-device-bob01");
    const auto write = [&](const std::string& who, const Json& object) {
        return Call("PUT", "/v2/storage", who, Json{{"objects", {object}}}.dump());
    };
    const auto written =
        write(alice, {{"collection", "Default"}, {"key", "k"}, {"value", "{\"a\":1}"}});
    ASSERT_EQ(written.status, 200) << written.body;
    const auto ack = Json::parse(written.body)["acks"][0];
    const std::string aliceId = ack["user_id"];
    const std::string version = ack["version"];

    struct Case {
        const char* name;
        Json object;
        int status;
    };
    const Case cases[] = {
        {"a value that is no object",
         {{"collection", "Default"}, {"key", "k"}, {"value", "[1]"}},
         400},
        {"no key", {{"collection", "Default"}, {"value", "{}"}}, 400},
        {"a read permission out of range",
         {{"collection", "Default"}, {"key", "k"}, {"value", "{}"}, {"permission_read", 3}},
         400},
        {"only if new, but it exists",
         {{"collection", "Default"}, {"key", "k"}, {"value", "{}"}, {"version", "*"}},
         400},
        {"a stale version",
         {{"collection", "Default"}, {"key", "k"}, {"value", "{}"}, {"version", "0000"}},
         400},
        {"the current version",
         {{"collection", "Default"}, {"key", "k"}, {"value", "{\"a\":2}"}, {"version", version}},
         200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(write(alice, c.object).status, c.status);
    }

    const Json id = {{"collection", "Default"}, {"key", "k"}, {"user_id", aliceId}};
    const auto own = Call("POST", "/v2/storage", alice, Json{{"object_ids", {id}}}.dump());
    EXPECT_EQ(Json::parse(own.body)["objects"][0]["value"], "{\"a\":2}");
    const auto foreign = Call("POST", "/v2/storage", bob, Json{{"object_ids", {id}}}.dump());
    EXPECT_EQ(foreign.status, 200);
    EXPECT_EQ(foreign.body, "{}");
    EXPECT_EQ(Call("PUT", "/v2/storage/delete", bob,
                   Json{{"object_ids", {{{"collection", "Default"}, {"key", "k"}}}}}.dump())
                  .status,
              400);
    EXPECT_EQ(
        Call("POST", "/v2/storage", alice,
             Json{{"object_ids", {{{"collection", "Default"}, {"key", "k"}, {"user_id", "x"}}}}}
                 .dump())
            .status,
        400);
    ASSERT_TRUE(routes.Service().FindObject("Default", "k", aliceId));
}

TEST_F(GameBackendRoutesTest, AStorageReadNamesItsOwnerByAUuidOrNotAtAll) {
    const std::string bearer = SignUp("routes-device-uuid");
    const std::pair<std::string, int> owners[] = {
        {"", 200},
        {"00000000-0000-0000-0000-000000000000", 200},
        {"0A1b2C3d-4E5f-6789-aBcD-eF0123456789", 200},
        {"0a1b2c3d-4e5f-6789-abcd-ef012345678", 400},
        {"0a1b2c3d-4e5f-6789-abcd-ef01234567890", 400},
        {"0a1b2c3d4-e5f-6789-abcd-ef0123456789", 400},
        {"0a1b2c3d-4e5f-6789-abcd-ef012345678g", 400},
        {"0a1b2c3d-4e5f-6789-abcd-ef012345678 ", 400},
        {"x", 400},
    };
    for (const auto& [owner, status] : owners) {
        Json id = {{"collection", "Default"}, {"key", "k"}};
        if (!owner.empty()) {
            id["user_id"] = owner;
        }
        EXPECT_EQ(Call("POST", "/v2/storage", bearer, Json{{"object_ids", {id}}}.dump()).status,
                  status)
            << "\"" << owner << "\"";
    }
}

TEST_F(GameBackendRoutesTest, RemoteProceduresTakeAWrappedPayload) {
    const std::string bearer = SignUp("routes-device-0001");
    const std::string path = "/v2/rpc/GameKit_Client_User_Update_Metadata_RPC";
    EXPECT_EQ(Call("POST", path, bearer, R"({"override":true})").status, 400);
    EXPECT_EQ(Call("POST", path, bearer, Json(R"({"override":"no"})").dump()).status, 400);
    EXPECT_EQ(Call("POST", "/v2/rpc/unknown_rpc", bearer, Json("{}").dump()).status, 404);
    const auto answer =
        Call("POST", path, bearer, Json(R"({"override":true,"last_session":{"v":"1"}})").dump());
    EXPECT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(answer.body, "{}");
    const auto account = Json::parse(Call("GET", "/v2/account", bearer).body);
    EXPECT_EQ(Json::parse(account["user"]["metadata"].get<std::string>()),
              Json::parse(R"({"override":true,"last_session":{"v":"1"}})"));
}

// Hostile bodies (nesting past any limit, long runs, mangled JSON) get an answer, never a
// crash of the server: as an RPC payload, as a storage write and as an authentication.
TEST_F(GameBackendRoutesTest, Fuzz) {
    const std::string bearer = SignUp("routes-device-fuzz");
    const std::string deep = test_support::DeepNesting(200'000);
    const std::string deepString = Json(test_support::DeepObject(20'000)).dump();
    int round = 0;
    test_support::RunFuzzLoop(
        {deep, deepString, R"("{\"override\":true,\"last_session\":{\"v\":\"1\"}}")",
         R"({"objects":[{"collection":"Default","key":"k","value":"{\"a\":1}"}]})",
         R"({"id":"routes-device-fuzz"})"},
        [&](std::string_view body) {
            const auto answer =
                ++round % 3 == 0 ? Call("POST", "/v2/rpc/gamekit_client_user_update_metadata_rpc",
                                        bearer, std::string(body))
                : round % 3 == 1 ? Call("PUT", "/v2/storage", bearer, std::string(body))
                                 : Call("POST", "/v2/account/authenticate/device", Basic(kKey),
                                        std::string(body));
            EXPECT_NE(answer.status, 0) << "the server answers";
            EXPECT_LT(answer.status, 500) << answer.body;
        },
        150);
    EXPECT_EQ(Call("GET", "/v2/account", bearer).status, 200) << "and goes on serving";
}

}  // namespace
}  // namespace localserver
