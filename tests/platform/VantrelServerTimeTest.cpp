/*
 * Checks the server clock lookup, in its blocking and its task form, against a local HTTP server,
 * then the offline tracker built on that lookup against a fake client. In the offline tests one
 * flag decides whether a request fails or gets a time, and a check is a time step, a task start
 * and one scheduler pass. Offline seconds build up in stored settings and leave as the context of
 * an offline_time event once a request succeeds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/http/FakeHttpClient.h"
#include "platform/sdk/VantrelOfflineManager.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game::testing {
namespace {

using localserver::MakerConfigRoutes;
using localserver::RouteFault;

class VantrelServerTimeTest : public SdkServerTest {
protected:
    // Declared before the manager that is built from it. The first test edits appToken after
    // construction and expects the next request to fail, so the manager has to see later changes
    // to this object.
    VantrelConfig config = Config();
    VantrelServerManager serverTime{http, config};
};

TEST_F(VantrelServerTimeTest, TheServerTimeIsTheServerClockOrMinusOneOnAnyFailure) {
    server.Clock().Set(1700000123);
    EXPECT_EQ(serverTime.GetServerTime(), 1700000123);

    struct Case {
        const char* name;
        RouteFault fault;
        // A bad status gives -1 without this message; it is expected when a body arrives but
        // yields no int, as with 99999999999, which is above the 32-bit maximum of 2147483647.
        bool logsParseError;
    };
    const Case cases[] = {
        {"server error", RouteFault::Status(500), false},
        {"not found", RouteFault::Status(404), false},
        {"body not JSON", RouteFault::Body("ts_int=5"), true},
        {"wrong member type", RouteFault::Body(R"({"ts_int":"soon"})"), true},
        {"out of range", RouteFault::Body(R"({"ts_int":99999999999})"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Script().SetFault(MakerConfigRoutes::kTimeRoute, c.fault);
        // A fresh capture per case, so a parse error logged by an earlier case cannot satisfy a
        // later one.
        engine::LogCapture log;
        EXPECT_EQ(serverTime.GetServerTime(), -1);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Error parsing server response: "),
                  c.logsParseError);
    }
    // Without this the last fault would still be active and would explain the -1 below, whatever
    // the token did.
    server.Script().ClearAll();

    config.appToken = "not-the-token";
    EXPECT_EQ(serverTime.GetServerTime(), -1);
}

TEST_F(VantrelServerTimeTest, TheAwaitedFormGivesTheSameAnswerAndMinusOneWhenTheServerIsDown) {
    server.Clock().Set(1700000500);
    const engine::Task<int> answered = serverTime.RequestServerTime();
    ASSERT_TRUE(PumpUntil([&] { return answered.IsDone(); }));
    EXPECT_EQ(answered.Result(), 1700000500);

    server.Stop();
    const engine::Task<int> down = serverTime.RequestServerTime();
    ASSERT_TRUE(PumpUntil([&] { return down.IsDone(); }));
    EXPECT_EQ(down.Result(), -1);
    // The blocking form is tried while the server is still stopped, so both forms are held to the
    // same failure value.
    EXPECT_EQ(serverTime.GetServerTime(), -1);
}

// Offline checks at chosen real times against a server that is reachable or not.
class OfflineTrackingTest : public ::testing::Test {
protected:
    OfflineTrackingTest() {
        engine::Time::ResetForTests();
        state.initialized = true;
        // The flag is read at each request, so a test can go online between two checks without a
        // new responder.
        http.SetResponder([this](const engine::HttpRequest&) {
            if (offline) {
                return engine::HttpResponse::TransportFailure(engine::HttpError::Unreachable,
                                                              "no route");
            }
            engine::HttpResponse response;
            response.status = 200;
            response.body = R"({"ts_int":1700000000})";
            return response;
        });
    }
    ~OfflineTrackingTest() override {
        // A destructor body runs before the members are destroyed, so the scheduler is reset while
        // the tracker and its collaborators still exist.
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // One check at real time `seconds`.
    void CheckAt(double seconds) {
        // BeginFrame takes a step, not a time: a check at 3 after one at 2 passes 1. Times must
        // therefore rise within a test.
        engine::Time::BeginFrame(
            static_cast<float>(seconds - engine::Time::RealtimeSinceStartup()));
        const engine::Task<void> check = tracker.OfflineTimeTracker();
        engine::TaskScheduler::Current().RunUpdatePhase();
        // The fake client answers within the one update pass. A failed assertion here leaves this
        // helper, not the calling test.
        ASSERT_TRUE(check.IsCompleted());
    }
    float Stored() const { return settings.GetFloat(vantrel_keys::kOfflineTime); }
    std::vector<std::string> SentContexts() const {
        std::vector<std::string> contexts;
        for (const auto& event : plugin.EventsNamed("offline_time")) {
            contexts.push_back(nlohmann::json::parse(event.envelopeJson)["context"]);
        }
        return contexts;
    }

    bool offline = true;
    engine::FakeHttpClient http;
    VantrelConfig config;
    RecordingVantrelPlugin plugin;
    engine::InMemoryStoredSettings settings;
    VantrelState state;
    VantrelGameInternals internals;
    VantrelPlatformManager platform{plugin, settings, state, internals};
    VantrelServerManager serverTime{http, config};
    // Members are built in declaration order, so the tracker comes after the four objects handed
    // to it.
    VantrelOfflineManager tracker{serverTime, settings, platform, internals};
};

TEST_F(OfflineTrackingTest, OfflineStretchesOfTenSecondsOrMoreAreAddedAndReportedOnceOnline) {
    for (int second = 1; second <= 25; ++second) {
        CheckAt(second);
        EXPECT_TRUE(tracker.ServerOffline());
    }
    // Twenty-five seconds offline leave 20 stored: two stretches of ten, with the rest below ten
    // not added. The report at second 26 is still 20.
    EXPECT_FLOAT_EQ(Stored(), 20.0f);
    EXPECT_TRUE(SentContexts().empty());

    offline = false;
    CheckAt(26);
    EXPECT_FALSE(tracker.ServerOffline());
    EXPECT_THAT(SentContexts(), ::testing::ElementsAre("20"));
    EXPECT_EQ(Stored(), 0.0f);
    const auto envelope = nlohmann::json::parse(plugin.EventsNamed("offline_time")[0].envelopeJson);
    EXPECT_EQ(envelope["level"], 0);
    EXPECT_EQ(envelope["stage"], 0);

    // Nothing is stored any more, so a further online check must not send a second event.
    CheckAt(27);
    EXPECT_EQ(SentContexts().size(), 1u);
}

TEST_F(OfflineTrackingTest, StoredSecondsFromAnEarlierRunAreReportedRoundedHalfToEven) {
    offline = false;
    // 20.5 and 21.5 are exact in a float, so they are true ties: the first goes down to 20 and the
    // second up to 22, the even neighbour each time.
    const std::pair<float, const char*> cases[] = {{20.4f, "20"}, {20.5f, "20"}, {21.5f, "22"}};
    double at = 1;
    for (const auto& [seconds, text] : cases) {
        ASSERT_TRUE(settings.SetFloat(vantrel_keys::kOfflineTime, seconds));
        CheckAt(at++);
        EXPECT_EQ(SentContexts().back(), text);
        EXPECT_EQ(Stored(), 0.0f);
    }
}

TEST_F(OfflineTrackingTest, TheTrackingLoopChecksEverySecondUntilItIsCancelled) {
    internals.offline_time_enabled = true;
    tracker.StartTracking(10.0f);
    // Forty frames of 0.25 are ten seconds, about ten checks at one a second. The bounds allow for
    // waits that end on frame edges and for the first and last check.
    for (int frame = 0; frame < 40; ++frame) {
        engine::Time::BeginFrame(0.25f);
        engine::TaskScheduler::Current().RunUpdatePhase();
    }
    const std::size_t checks = http.Requests().size();
    EXPECT_GE(checks, 7u);
    EXPECT_LE(checks, 11u);

    tracker.CancelOfflineTask();
    // The same ten seconds pass again, long enough for a loop that was still running to send more
    // requests.
    for (int frame = 0; frame < 40; ++frame) {
        engine::Time::BeginFrame(0.25f);
        engine::TaskScheduler::Current().RunUpdatePhase();
    }
    EXPECT_EQ(http.Requests().size(), checks);
}

}  // namespace
}  // namespace game::testing
