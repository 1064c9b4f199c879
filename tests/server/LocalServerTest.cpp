/*
 * Exercises a running server through the HTTP client and raw loopback sockets, and the server tool
 * as a child process. Fixture tests set faults or stop the server, send requests with the
 * fixture's Get, then compare the answers with the request record; faults and record use the same
 * route ids. StatusLineOf sends requests as literal text where a test needs headers with no body
 * behind them. The fixture builds a new server for each test, so faults and counts do not carry
 * over.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <nlohmann/json.hpp>
#include <vector>

#include "ServerFixture.h"
#include "engine/core/Log.h"
#include "flow/composition/ShippedGameConfig.h"
#include "tests/support/ChildProcess.h"

namespace localserver {
namespace {

using testing::DataFolder;
using testing::kAppToken;
using testing::ServerTest;

TEST_F(ServerTest, ScriptedFaultsShapeAnswersPerRoute) {
    maker.SetDocument("g", "1", R"({"ok":true})");
    const std::string version = "/configs/version/g/1";
    const std::string document = "/configs/document/g/1";

    // A forced status, used up after its count.
    server.Script().SetFault(MakerConfigRoutes::kVersionRoute, RouteFault::Status(500).Times(2));
    // Requests to the version route alone use up Times(2): the document request in between leaves
    // one failure over, so the second version request still gets 500 and the third gets 200.
    EXPECT_EQ(Get(version).status, 500);
    EXPECT_EQ(Get(document).status, 200);  // other routes are untouched
    EXPECT_EQ(Get(version).status, 500);
    EXPECT_EQ(Get(version).status, 200);

    // A malformed body on top of a normal answer.
    server.Script().SetFault(MakerConfigRoutes::kTimeRoute, RouteFault::Body("{\"ts_int\": "));
    // The fault replaces only the body, so the status stays 200 while the JSON breaks off after
    // its key. It was set without a count and lasts until ClearFault.
    auto malformed = Get("/info");
    EXPECT_EQ(malformed.status, 200);
    EXPECT_FALSE(nlohmann::json::accept(malformed.body));
    server.Script().ClearFault(MakerConfigRoutes::kTimeRoute);
    EXPECT_TRUE(nlohmann::json::accept(Get("/info").body));

    // A delay longer than the caller waits.
    server.Script().SetFault(MakerConfigRoutes::kDocumentRoute,
                             RouteFault::Delay(std::chrono::seconds(20)).Times(1));
    EXPECT_EQ(Get(document, "", std::chrono::milliseconds(200)).error, engine::HttpError::TimedOut);
    // One request came from the first part of this test and one is the delayed one. It is counted
    // while most of its 20 seconds are still to run, so the record does not wait for an answer to
    // go out.
    EXPECT_EQ(server.Requests().Count(MakerConfigRoutes::kDocumentRoute), 2);
}

// A held request is answered at once when the server stops, and the server can come back
// on the same port: an outage as the game sees it.
TEST_F(ServerTest, StoppingReleasesHeldRequestsAndTheServerCanRestart) {
    server.Script().SetFault(MakerConfigRoutes::kTimeRoute, RouteFault::HoldUntilStopped());
    engine::HttpRequest request;
    request.url = server.BaseUrl() + "/info";
    request.headers.emplace("Authorization", std::string("Bearer ") + kAppToken);
    // Longer than the ten seconds allowed for the future below, so a future that is ready by then
    // was released by the stop and not by the client giving up.
    request.timeout = std::chrono::seconds(30);
    // SendBlocking would block the test itself, so it runs on a thread of its own. The lambda
    // refers to `request`, which is declared before the future and so outlives it.
    auto held =
        std::async(std::launch::async, [&] { return engine::HttpClient().SendBlocking(request); });
    // Waits until the server has recorded the request, for at least ten seconds if it never does.
    // Stopping earlier could end the server before the request reached it, and nothing would be
    // held.
    for (int i = 0; i < 10000 && server.Requests().Count(MakerConfigRoutes::kTimeRoute) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto port = server.Port();
    server.Stop();
    EXPECT_FALSE(server.Running());
    ASSERT_EQ(held.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // Only the release matters here; what the held request was answered with is left unchecked.
    held.get();

    EXPECT_EQ(Get("/info").error, engine::HttpError::Unreachable);
    // The hold has no count. Still in force after the restart, it would catch the last Get and
    // keep it until its five-second timeout.
    server.Script().ClearAll();
    ASSERT_TRUE(server.Start(port));
    EXPECT_EQ(Get("/info").status, 200);
}

TEST_F(ServerTest, ABusyPortIsReportedAndNothingElseListens) {
    LocalServer second;
    // Has to exist before the failing Start, whose error line it is there to collect.
    engine::LogCapture log;
    EXPECT_FALSE(second.Start(server.Port()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::to_string(server.Port())));
    EXPECT_FALSE(second.Running());
    EXPECT_FALSE(server.Start());  // already running
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(server.BaseUrl().rfind("http://127.0.0.1:", 0), 0u);
}

// The tool prints its port, serves the data folder, and ends cleanly on SIGTERM.
// Raw bytes to the server and the first line of its answer; empty when it does not answer in
// time (it would be reading a body it should have refused).
std::string StatusLineOf(std::uint16_t port, const std::string& request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Bounds the wait for a server that is still expecting a body: recv then fails after two
    // seconds and the answer stays empty.
    timeval timeout{2, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string answer;
    // MSG_NOSIGNAL matters when the server has already closed the connection: the send then
    // returns an error instead of raising SIGPIPE, which would end the whole test process. A
    // partial send counts as a failure too.
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
        char buffer[256];
        const ssize_t read = ::recv(socket, buffer, sizeof buffer, 0);
        // A failed read gives -1, which would turn into a huge length if cast directly, so it
        // counts as zero bytes.
        answer.assign(buffer, read > 0 ? static_cast<std::size_t>(read) : 0);
    }
    ::close(socket);
    // Without a line end, find gives npos and the whole text is returned; an empty answer stays
    // empty.
    return answer.substr(0, answer.find("\r\n"));
}

TEST_F(ServerTest, ABodyOverTheLimitIsRefusedBeforeItIsRead) {
    // No case sends a body. A server that tried to read one first would send nothing within the
    // receive timeout, and the empty line would contain neither 413 nor 411.
    const struct {
        const char* name;
        std::string headers;
        const char* status;
    } cases[] = {
        {"declared too long", "Content-Length: 100000000\r\n", "413"},
        {"length that is no number", "Content-Length: lots\r\n", "413"},
        {"no declared length", "Transfer-Encoding: chunked\r\n", "411"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = StatusLineOf(
            server.Port(), "POST /info HTTP/1.1\r\nHost: 127.0.0.1\r\n" + c.headers + "\r\n");
        EXPECT_NE(line.find(c.status), std::string::npos) << line;
    }
    EXPECT_EQ(Get("/info").status, 200) << "the server goes on serving";
}

TEST(LocalServerRequests, NoneAreKeptUnlessAskedAndThenOnlyTheLatest) {
    for (const std::size_t kept : {std::size_t{0}, std::size_t{3}}) {
        SCOPED_TRACE(kept);
        LocalServer server({.dataFolder = {}, .recordedRequests = kept});
        server.AddModule<MakerConfigRoutes>();
        ASSERT_TRUE(server.Start());
        engine::HttpClient client;
        // Sends n=0 to n=4. With room for three, 0 and 1 are pushed out and 2, 3, 4 remain, oldest
        // first. The requests carry no token and their answers are ignored, since being recorded
        // does not depend on being authorized.
        for (int i = 0; i < 5; ++i) {
            engine::HttpRequest request;
            request.url = server.BaseUrl() + "/info?n=" + std::to_string(i);
            client.SendBlocking(request);
        }
        const auto requests = server.Requests().Snapshot();
        ASSERT_EQ(requests.size(), kept);
        // With nothing kept the snapshot is empty, and front() or back() on it would be undefined.
        if (kept > 0) {
            EXPECT_EQ(requests.front().query.find("n")->second, "2") << "the oldest make way";
            EXPECT_EQ(requests.back().query.find("n")->second, "4");
        }
    }
}

// The tool as a process: it prints its port, then serves until a stop signal.
class ToolProcess : public test_support::ChildProcess {
public:
    explicit ToolProcess(std::vector<std::string> arguments)
        : ChildProcess(LOCALSERVER_TOOL, std::move(arguments)) {}
};

TEST(LocalServerTool, ServesTheDataFolderAndTheShippedConfigurationUntilTerminated) {
    DataFolder data;
    // Another process is out of reach of SetAppToken, so the token goes in through the data
    // folder.
    data.Write("maker/app_token", kAppToken);
    // Port 0 lets the system pick a free port, so the printed line is the only way to learn it.
    ToolProcess tool({"--port", "0", "--data", data.Path().string()});
    const std::string line = tool.ReadLine();
    // atoi gives 0 for text that does not start with a number, so an error message in place of the
    // port fails the assertion and is shown.
    const int port = std::atoi(line.c_str());
    ASSERT_GT(port, 0) << "printed: " << line;
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    engine::HttpRequest time;
    time.url = base + "/info";
    time.headers.emplace("Authorization", std::string("Bearer ") + kAppToken);
    EXPECT_EQ(engine::HttpClient().SendBlocking(time).status, 200);

    // Carries no token, since the document route asks for none. The test put no document into the
    // data folder, so the tool supplies this one by itself.
    engine::HttpRequest document;
    document.url =
        base + "/configs/document/" + game::kShippedGameId + "/" + game::kShippedAppVersion;
    const auto shipped = engine::HttpClient().SendBlocking(document);
    ASSERT_EQ(shipped.status, 200) << shipped.body;
    EXPECT_EQ(nlohmann::json::parse(shipped.body)["localization"][0]["code"], "DAY_SHORT");

    EXPECT_EQ(tool.Finish(SIGTERM), 0);
}

TEST(LocalServerTool, HelpPrintsTheUsageAndSucceeds) {
    ToolProcess tool({"--help"});
    EXPECT_NE(tool.ReadLine().find("usage: ashcamp-localserver"), std::string::npos);
    // No signal is passed: after printing its usage the tool has to end by itself.
    EXPECT_EQ(tool.Finish(), 0);
}

}  // namespace
}  // namespace localserver
