#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "server/LocalServer.h"
#include "server/devtools/IssueTrackerRoutes.h"
#include "server/devtools/PrefabLockerRoutes.h"

namespace game::tools_test {

inline const localserver::DevToolsCredentials kAccounts{"reporter@ashcamp.test", "tracker-key-7",
                                                        "maker", "pass-word-9"};

// The makers' tool routes on loopback, and a client to reach them.
class ToolsServer : public ::testing::Test {
protected:
    ToolsServer() { EXPECT_TRUE(server.Start()); }
    ~ToolsServer() override { server.Stop(); }

    // Runs the main loop until the task ends (at most a few seconds).
    template <typename T>
    T Await(const engine::Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (task.IsPending() && std::chrono::steady_clock::now() < deadline) {
            http.WaitUntilIdle(std::chrono::milliseconds(50));
            engine::TaskScheduler::Current().RunUpdatePhase();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : T{};
    }

    // No log line holds the text.
    void ExpectNeverLogged(const std::string& secret) const {
        for (const auto& entry : log.Entries()) {
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
        }
    }

    engine::LogCapture log;
    localserver::LocalServer server{{.dataFolder = {}, .recordedRequests = 64}};
    localserver::IssueTrackerRoutes& tracker =
        server.AddModule<localserver::IssueTrackerRoutes>(kAccounts);
    localserver::PrefabLockerRoutes& locker =
        server.AddModule<localserver::PrefabLockerRoutes>(kAccounts);
    engine::HttpClient http;
};

}  // namespace game::tools_test
