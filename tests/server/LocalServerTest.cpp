#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "engine/core/Log.h"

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
    EXPECT_EQ(Get(version).status, 500);
    EXPECT_EQ(Get(document).status, 200);  // other routes are untouched
    EXPECT_EQ(Get(version).status, 500);
    EXPECT_EQ(Get(version).status, 200);

    // A malformed body on top of a normal answer.
    server.Script().SetFault(MakerConfigRoutes::kTimeRoute, RouteFault::Body("{\"ts_int\": "));
    auto malformed = Get("/info");
    EXPECT_EQ(malformed.status, 200);
    EXPECT_FALSE(nlohmann::json::accept(malformed.body));
    server.Script().ClearFault(MakerConfigRoutes::kTimeRoute);
    EXPECT_TRUE(nlohmann::json::accept(Get("/info").body));

    // A delay longer than the caller waits.
    server.Script().SetFault(MakerConfigRoutes::kDocumentRoute,
                             RouteFault::Delay(std::chrono::seconds(20)).Times(1));
    EXPECT_EQ(Get(document, "", std::chrono::milliseconds(200)).error, engine::HttpError::TimedOut);
    EXPECT_EQ(server.Requests().Count(MakerConfigRoutes::kDocumentRoute), 2);
}

// A held request is answered at once when the server stops, and the server can come back
// on the same port: an outage as the game sees it.
TEST_F(ServerTest, StoppingReleasesHeldRequestsAndTheServerCanRestart) {
    server.Script().SetFault(MakerConfigRoutes::kTimeRoute, RouteFault::HoldUntilStopped());
    engine::HttpRequest request;
    request.url = server.BaseUrl() + "/info";
    request.headers.emplace("Authorization", std::string("Bearer ") + kAppToken);
    request.timeout = std::chrono::seconds(30);
    auto held =
        std::async(std::launch::async, [&] { return engine::HttpClient().SendBlocking(request); });
    for (int i = 0; i < 10000 && server.Requests().Count(MakerConfigRoutes::kTimeRoute) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto port = server.Port();
    server.Stop();
    EXPECT_FALSE(server.Running());
    ASSERT_EQ(held.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    held.get();

    EXPECT_EQ(Get("/info").error, engine::HttpError::Unreachable);
    server.Script().ClearAll();
    ASSERT_TRUE(server.Start(port));
    EXPECT_EQ(Get("/info").status, 200);
}

TEST_F(ServerTest, ABusyPortIsReportedAndNothingElseListens) {
    LocalServer second;
    engine::LogCapture log;
    EXPECT_FALSE(second.Start(server.Port()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::to_string(server.Port())));
    EXPECT_FALSE(second.Running());
    EXPECT_FALSE(server.Start());  // already running
    EXPECT_EQ(server.BaseUrl().rfind("http://127.0.0.1:", 0), 0u);
}

// The tool prints its port, serves the data folder, and ends cleanly on SIGTERM.
TEST(LocalServerTool, ServesTheDataFolderUntilTerminated) {
    DataFolder data;
    data.Write("maker/app_token", kAppToken);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(LOCALSERVER_TOOL, LOCALSERVER_TOOL, "--port", "0", "--data", data.Path().c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string line;
    char c = 0;
    while (line.size() < 16 && ::read(out[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    ::close(out[0]);
    const int port = std::atoi(line.c_str());
    ASSERT_GT(port, 0) << "printed: " << line;

    engine::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/info";
    request.headers.emplace("Authorization", std::string("Bearer ") + kAppToken);
    const auto response = engine::HttpClient().SendBlocking(request);
    EXPECT_EQ(response.status, 200) << response.errorText;

    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace localserver
