/*
 * Sends procedure calls through the kit to the local backend and checks how a failure is repaired:
 * one session restore, a second attempt, and only then an error for the caller. The tests script
 * faults on the RPC route or stop the server, then count requests by route and read the captured
 * log. Two of them also let the user service follow session changes, so that a restore itself
 * causes a metadata call. SignedIn() clears the recorded requests, so the counts leave out the
 * first sign-in.
 */
#include <nlohmann/json.hpp>

#include "KitFixture.h"
#include "engine/core/Log.h"

namespace game::gamekit {
namespace {

using localserver::GameBackendRoutes;
using localserver::RouteFault;
using testing::Await;
using testing::BackendTest;
using testing::Device;

constexpr const char* kMetadataRpc = UserHandler::kUpdateMetadataRpc;

class RpcTest : public BackendTest {
protected:
    std::unique_ptr<testing::Kit> SignedIn() {
        // A version of three parts leaves the test group empty, which the metadata test relies on
        // when it compares last_session.
        auto kit = MakeKit(device, "1.4.2");
        Await(kit->sessions.AttemptRestoreSession());
        EXPECT_TRUE(kit->sessions.Session());
        server.Requests().Clear();
        return kit;
    }
    nlohmann::json Payload() const { return {{"override", false}, {"last_session", {{"a", "b"}}}}; }

    Device device{"rpc-device-000001"};
};

TEST_F(RpcTest, AFailingProcedureGetsTwoAttemptsAroundOneRestore) {
    auto kit = SignedIn();
    // The fault has no Times() limit, so it answers both attempts. The refresh route has no fault,
    // so the restore between them succeeds and is announced once.
    server.Script().SetFault(GameBackendRoutes::kRpcRoute,
                             RouteFault::Status(400).WithBody(R"({"code":3,"message":"refused"})"));
    int changes = 0;
    kit->sessions.OnSessionChange().Subscribe([&] { ++changes; });
    engine::LogCapture log;

    const auto result = Await(kit->rpc.SendRequest(kMetadataRpc, Payload()));

    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Exception()->StatusCode(), 400);
    EXPECT_EQ(Requests(GameBackendRoutes::kRpcRoute), 2);
    EXPECT_EQ(Requests(GameBackendRoutes::kRefreshRoute), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log.Count("ApiError (HTTP 400, code 3): refused"),
              3);  // two attempts, then the line below
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             std::string("RPC Failed (") + kMetadataRpc + "), payload:\n" +
                                 Payload().dump() +
                                 "\nException:\nApiError (HTTP 400, code 3): refused"));
}

TEST_F(RpcTest, ARejectedTokenIsRepairedAndTheSecondAttemptSucceeds) {
    auto kit = SignedIn();
    const std::string before = kit->sessions.Session()->AuthToken();
    // Times(1) spends the fault on the first attempt. The second one reaches the backend, which
    // then stores the metadata that is read back below.
    server.Script().SetFault(
        GameBackendRoutes::kRpcRoute,
        RouteFault::Status(401).WithBody(R"({"code":16,"message":"Auth token invalid"})").Times(1));

    const auto result = Await(kit->rpc.SendRequest(kMetadataRpc, Payload()));

    EXPECT_FALSE(result.Failed()) << result.Exception()->FullDescription();
    EXPECT_EQ(Requests(GameBackendRoutes::kRpcRoute), 2);
    // A different token shows that the session was really renewed between the two attempts, and
    // that the call was not just sent again.
    EXPECT_NE(kit->sessions.Session()->AuthToken(), before);
    const auto stored =
        nlohmann::json::parse(*Backend().Metadata(kit->sessions.Session()->UserId()));
    EXPECT_EQ(stored["last_session"], Payload()["last_session"]);
}

TEST_F(RpcTest, AnUnreachableServerGivesTheCombinedRetryError) {
    auto kit = SignedIn();
    server.Stop();
    engine::LogCapture log;

    const auto result = Await(kit->rpc.SendRequest<nlohmann::json>(kMetadataRpc));

    ASSERT_TRUE(result.Failed());
    const std::string& message = result.Exception()->Message();
    // The message has two parts in a fixed order, and rfind() with position 0 matches only at the
    // very start. The checks below look for TransportError once from the second heading on and
    // once before it, so a single mention cannot satisfy both.
    EXPECT_EQ(message.rfind("[Retry task exception] \n ", 0), 0u) << message;
    const auto task = message.find(" \n[Task exception] \n ");
    ASSERT_NE(task, std::string::npos) << message;
    EXPECT_NE(message.find("TransportError", task), std::string::npos);
    EXPECT_NE(message.substr(0, task).find("TransportError"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[AuthHandler] Session restore failed: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             std::string("RPC Failed (") + kMetadataRpc + ")\nException:\n"));
    // This call passed no payload, and the error line then leaves out that section altogether.
    EXPECT_FALSE(log.Contains("payload:"));
}

TEST_F(RpcTest, TheMetadataUpdateCarriesTheServersOverrideFlag) {
    struct Case {
        const char* name;
        const char* stored;
        bool override;
    };
    // In the last row override is a string and not a boolean. Reading it is logged as an error and
    // the flag that is sent falls back to false.
    const Case cases[] = {
        {"an override set on the server", R"({"override":true})", true},
        {"no metadata yet", "{}", false},
        {"metadata that does not read", R"({"override":"yes"})", false},
    };
    auto kit = SignedIn();
    kit->FollowSessions();
    const std::string userId = kit->sessions.Session()->UserId();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Backend().SetMetadata(userId, c.stored));
        server.Requests().Clear();
        engine::LogCapture log;

        // The restore announces a session, the subscription turns that into a metadata update, and
        // the update is the one RPC request waited for next.
        ASSERT_FALSE(Await(kit->sessions.RestoreSession(RestoreReason::StartUp)).Failed());
        ASSERT_TRUE(
            testing::PumpUntil([&] { return Requests(GameBackendRoutes::kRpcRoute) == 1; }));
        // A recorded request may not have been carried out yet. None of the stored documents in
        // the table has last_session, so its presence proves that the update was written.
        ASSERT_TRUE(testing::PumpUntil([&] {
            return !Backend().Metadata(userId)->empty() &&
                   nlohmann::json::parse(*Backend().Metadata(userId)).contains("last_session");
        }));

        const auto request = server.Requests().Snapshot().back();
        // The body is a JSON string whose text is JSON again, so the first parse yields the string
        // and the second the object in it.
        const auto sent =
            nlohmann::json::parse(nlohmann::json::parse(request.body).get<std::string>());
        EXPECT_EQ(sent["override"], c.override);
        EXPECT_EQ(sent["last_session"],
                  nlohmann::json(SessionVariables{{"device_id", device.device.UniqueIdentifier()},
                                                  {"version", "1.4.2"},
                                                  {"test_group", ""}}));
        EXPECT_EQ(log.Count("[UserHandler] GetMetadata error : "),
                  std::string(c.stored).find("yes") != std::string::npos ? 1 : 0);
        if (c.override) {
            EXPECT_EQ(nlohmann::json::parse(*Backend().Metadata(userId))["override"], true);
        }
    }
}

// Each repair restore announces a session, which starts another metadata update; a
// procedure that always fails must not keep that going.
TEST_F(RpcTest, RestoresMadeToRepairFailingCallsStartOnlyBoundedUpdates) {
    auto kit = SignedIn();
    kit->FollowSessions();
    server.Script().SetFault(GameBackendRoutes::kRpcRoute, RouteFault::Status(500));
    engine::LogCapture log;

    ASSERT_FALSE(Await(kit->sessions.RestoreSession(RestoreReason::StartUp)).Failed());
    ASSERT_TRUE(testing::PumpUntil([&] { return log.Contains("UpdateSessionVariables skipped"); }));
    // The skipped line can appear before the last update has used its second attempt. Waiting for
    // the fourth failure line keeps the counts below from being taken too early.
    ASSERT_TRUE(testing::PumpUntil(
        [&] { return log.Count(std::string("RPC Failed (") + kMetadataRpc + ")") == 4; }));

    // One update from the start-up restore and one for each of the three repairs allowed.
    EXPECT_EQ(Requests(GameBackendRoutes::kRpcRoute), 8);
    // Each of the four updates restores once between its two attempts, which adds four refreshes
    // to the one from start-up. The fourth of these repairs announces a session as well, and that
    // announcement is the one skipped.
    EXPECT_EQ(Requests(GameBackendRoutes::kRefreshRoute), 1 + 4);
    EXPECT_EQ(log.Count("UpdateSessionVariables skipped"), 1);
}

}  // namespace
}  // namespace game::gamekit
