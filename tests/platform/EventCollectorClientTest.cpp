/*
 * Drives EventCollectorClient over real HTTP against the local server and compares what arrives
 * with the client's own counts. Posts are queued, and their results show up only as PumpUntil
 * steps the main loop or as the client is destroyed. Destruction also writes the summary line, so
 * the tests that read the log reset the client first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/sdk/EventCollectorClient.h"
#include "tests/platform/SdkFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class EventCollector : public SdkServerTest {
protected:
    // An empty endpoint means the fixture's server. The last argument lets the client wait, up to
    // a bound, for the HTTP client to fall idle, so the client must not outlive the fixture.
    std::unique_ptr<EventCollectorClient> Client(const std::string& token = kAppToken,
                                                 const std::string& endpoint = "") {
        return std::make_unique<EventCollectorClient>(
            http, endpoint.empty() ? server.BaseUrl() : endpoint, token,
            [this](std::chrono::milliseconds bound) { return http.WaitUntilIdle(bound); });
    }
    std::vector<std::string> ReceivedNames() const {
        std::vector<std::string> names;
        for (const auto& event : maker.ReceivedEvents()) {
            names.push_back(event.name);
        }
        return names;
    }
    static std::vector<std::string> Names(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back("event_" + std::to_string(i));
        }
        return names;
    }
};

// Posting returns at once; the posts arrive one after the other in the order given.
TEST_F(EventCollector, DeliversEveryEnvelopeInOrderOffTheFrame) {
    auto client = Client();
    const auto names = Names(20);
    for (const std::string& name : names) {
        client->Post(name, R"({"context":"1"})", "60");
    }
    // No frame has been stepped since the posts, so the twenty events cannot all have arrived yet.
    EXPECT_LT(maker.ReceivedEvents().size(), names.size()) << "nothing waits on the network";

    ASSERT_TRUE(PumpUntil([&] { return client->Delivered() == 20; }));
    EXPECT_THAT(ReceivedNames(), ElementsAreArray(names));
    EXPECT_EQ(maker.ReceivedEvents()[0].envelope, R"({"context":"1"})");
    EXPECT_EQ(maker.ReceivedEvents()[0].fps, "60");
}

// Past 64 waiting the rest is dropped; the end sends what waits and says so in one line.
TEST_F(EventCollector, KeepsAtMostSixtyFourWaitingAndCountsTheRestInOneLine) {
    const engine::LogCapture log;
    auto client = Client();
    // With 70 posts and room for 64, the last 6 are dropped: event_0 to event_63 stay and event_64
    // to event_69 go.
    const auto names = Names(70);
    for (const std::string& name : names) {
        client->Post(name, "{}", "60");
    }
    EXPECT_EQ(client->Dropped(), 6);
    // The loop was never stepped here, so the waiting events are delivered while the client is
    // being destroyed.
    client.reset();

    EXPECT_THAT(ReceivedNames(),
                ElementsAreArray(std::vector<std::string>(names.begin(), names.begin() + 64)));
    EXPECT_EQ(log.Count("events to the collector"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "64 delivered, 6 dropped, 0 failed"));
}

TEST_F(EventCollector, AWrongTokenIsRefusedCountedAndNeverLogged) {
    const engine::LogCapture log;
    const std::string token = "wrong-token-5d1e";
    auto client = Client(token);
    client->Post("login", "{}", "60");
    client->Post("logout", "{}", "60");
    // Both refusals must be counted before the reset, or the summary could show other numbers.
    ASSERT_TRUE(PumpUntil([&] { return client->Failed() == 2; }));
    client.reset();

    EXPECT_THAT(maker.ReceivedEvents(), IsEmpty());
    EXPECT_TRUE(log.Contains("0 delivered, 0 dropped, 2 failed"));
    // Neither the refused token nor the server's real one may appear in a log message, whatever
    // its level.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(kAppToken), std::string::npos) << entry.message;
    }
}

// A collector that is down loses the events; posting and the end go on.
TEST_F(EventCollector, AServerThatIsDownDropsTheEventsAndTheGameGoesOn) {
    // Read while the server still runs and then passed on explicitly, so that Client does not ask
    // the stopped server for its address.
    const std::string endpoint = server.BaseUrl();
    server.Stop();
    auto client = Client(kAppToken, endpoint);
    client->Post("login", "{}", "60");
    ASSERT_TRUE(PumpUntil([&] { return client->Failed() == 1; }));
    client->Post("logout", "{}", "60");
    EXPECT_NO_THROW(client.reset());
}

}  // namespace
}  // namespace game::testing
