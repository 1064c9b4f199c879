/*
 * Tests filing an issue with the tracker through a local HTTP server, and reading the key that
 * this needs. Reporter builds a client around a key callback, and File subscribes a counter, sends
 * the task and waits for the result. The tests then compare the returned value, the log, the
 * counter and the issues the tracker stored. The request body and the key lookup are tested
 * without a server.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "debug/tools/JiraIntegration.h"
#include "tests/debug/tools/ToolsServer.h"

#if ASHCAMP_DEBUG_TOOLS

namespace game {
namespace {

using tools_test::kAccounts;

// Searched for in the log as a whole, so the reporter's wording must contain it exactly.
constexpr const char* kMissingKey =
    "API Key Config is missing or not found. Please ensure the SoundJiraApiConfig asset is "
    "available.";
constexpr const char* kEmptyKey =
    "API Key is empty. Please ensure the SoundJiraApiConfig asset contains a valid API key.";

class IssueReporter : public tools_test::ToolsServer {
protected:
    // The key comes through a callback: no value stands for an absent configuration, an empty
    // string for one without a key. The lambda keeps its own copy, so it does not depend on this
    // function's argument.
    JiraIntegration Reporter(std::optional<std::string> key,
                             std::string user = kAccounts.trackerUser) {
        return JiraIntegration(http, {server.BaseUrl(), std::move(user)}, [key] { return key; });
    }
    bool File(JiraIntegration& reporter, const std::string& summary = "Crash at the gate") {
        // Subscribes on every call, so file only once per reporter; a second success through the
        // same one would be counted twice.
        reporter.OnJiraTaskCreated.Subscribe([this] { ++created; });
        return Await(
            reporter.CreateJiraTask(summary, "Steps: drive to the gate", "acc-17", "3", "ASH"));
    }

    int created = 0;
};

TEST(IssueReporterBody, AQuoteAndALineBreakStillGiveValidJsonInTheTrackersOrder) {
    const std::string summary = "The \"gate\" stays shut\nafter a reboot";
    const std::string body =
        JiraIntegration::RequestBody(summary, "tab\there", "acc-17", "2", "ASH");
    // An ordered parse keeps the fields as they were written; the plain json type would sort them
    // by name and hide their order.
    const auto json = nlohmann::ordered_json::parse(body);
    const auto& fields = json.at("fields");
    std::vector<std::string> order;
    for (const auto& [name, value] : fields.items()) {
        order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"project", "summary", "description", "issuetype",
                                               "assignee", "priority"}));
    // Equality after parsing shows that the quote and the line break were escaped and come back
    // unchanged.
    EXPECT_EQ(fields.at("summary"), summary);
    EXPECT_EQ(fields.at("description"), "tab\there");
    EXPECT_EQ(fields.at("project").at("key"), "ASH");
    // The issue type is not among the arguments; RequestBody supplies it itself.
    EXPECT_EQ(fields.at("issuetype").at("id"), "10002");
    EXPECT_EQ(fields.at("assignee").at("accountId"), "acc-17");
    EXPECT_EQ(fields.at("priority").at("id"), "2");
}

TEST_F(IssueReporter, AGoodAccountFilesTheIssueAndNeverLogsItsKey) {
    JiraIntegration reporter = Reporter(kAccounts.trackerKey);
    EXPECT_TRUE(File(reporter, "Quote \" in the summary"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Jira issue created successfully!"));
    EXPECT_EQ(created, 1);
    // Looks at what the tracker stored, so the quote is proved to survive the whole trip and not
    // just the building of the body.
    const auto issues = tracker.Issues();
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].summary, "Quote \" in the summary");
    EXPECT_EQ(issues[0].project, "ASH");
    EXPECT_EQ(issues[0].issueType, "10002");
    EXPECT_EQ(issues[0].assignee, "acc-17");
    ExpectNeverLogged(kAccounts.trackerKey);
}

TEST_F(IssueReporter, AMissingOrEmptyKeySendsNothing) {
    struct Case {
        std::optional<std::string> key;
        const char* logged;
    };
    for (const Case& c : {Case{std::nullopt, kMissingKey}, Case{std::string(), kEmptyKey}}) {
        // Cleared for each case, so a message from the one before cannot satisfy the check.
        log.Clear();
        JiraIntegration reporter = Reporter(c.key);
        EXPECT_FALSE(File(reporter));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.logged;
    }
    // No request at all reached the server: the key is checked before anything is sent.
    EXPECT_TRUE(server.Requests().Snapshot().empty());
    EXPECT_TRUE(tracker.Issues().empty());
    EXPECT_EQ(created, 0);
}

TEST_F(IssueReporter, ARefusalLogsTheStatusAndTheAnswerAndRaisesNothing) {
    struct Case {
        const char* user;
        const char* key;
    };
    // Each case has one half of the account right, so neither a known user nor a valid key is
    // enough by itself.
    for (const Case& c : {Case{kAccounts.trackerUser.c_str(), "wrong-key"},
                          Case{"stranger@ashcamp.test", kAccounts.trackerKey.c_str()}}) {
        log.Clear();
        JiraIntegration reporter = Reporter(std::string(c.key), c.user);
        EXPECT_FALSE(File(reporter));
        // The opening brace shows that the server's JSON answer is logged after the status.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error: HTTP 401\nResponse: {"));
        EXPECT_TRUE(log.Contains("not authenticated"));
        ExpectNeverLogged(c.key);
    }
    EXPECT_TRUE(tracker.Issues().empty());
    EXPECT_EQ(created, 0);
}

TEST_F(IssueReporter, AnUnreachableTrackerIsAFailureWithItsReason) {
    server.Stop();
    JiraIntegration reporter = Reporter(kAccounts.trackerKey);
    EXPECT_FALSE(File(reporter));
    // Without a connection there is no HTTP status, so the reason takes its place; the response
    // line is still written.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error: unreachable"));
    EXPECT_TRUE(log.Contains("\nResponse: "));
    EXPECT_EQ(created, 0);
}

// Restores the environment variable the key is read from.
class KeyVariable {
public:
    // The value is copied into a string before the variable is unset, since the pointer from
    // getenv need not stay valid after that. Unsetting gives the test a known start.
    KeyVariable() {
        if (const char* value = std::getenv(kName)) {
            saved_ = value;
        }
        unsetenv(kName);
    }
    ~KeyVariable() {
        // A variable that was set but empty is put back as empty; one that was not set is removed
        // again.
        if (saved_) {
            setenv(kName, saved_->c_str(), 1);
        } else {
            unsetenv(kName);
        }
    }
    static constexpr const char* kName = "ASHCAMP_ISSUE_TRACKER_KEY";

private:
    std::optional<std::string> saved_;
};

TEST(IssueTrackerKey, TheEnvironmentWinsOverTheDevelopersFileAndBothAreTrimmed) {
    // Must come before the first read: a key in the real environment would win over the file and
    // break the cases below.
    const KeyVariable restore;
    // The process id keeps test processes running at the same time from sharing a file.
    const auto file =
        std::filesystem::temp_directory_path() / ("ashcamp-key-" + std::to_string(::getpid()));
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read. Its line ending is there to be trimmed.
    std::ofstream(file) << "from-file\r\n";
    const auto oversized = std::filesystem::path(file).concat(".big");
    std::ofstream(oversized) << std::string(5000, 'k');
    engine::LogCapture log;

    EXPECT_EQ(ReadIssueTrackerKey(std::nullopt), std::nullopt);
    EXPECT_EQ(ReadIssueTrackerKey(file), "from-file");
    EXPECT_EQ(ReadIssueTrackerKey(file.string() + ".missing"), std::nullopt);
    // A file of 5000 characters is refused as a whole, not cut to a shorter key.
    EXPECT_EQ(ReadIssueTrackerKey(oversized), std::nullopt);
    setenv(KeyVariable::kName, "from-env\n", 1);
    EXPECT_EQ(ReadIssueTrackerKey(file), "from-env");
    setenv(KeyVariable::kName, "", 1);
    // A variable that is set but empty still wins over the file and gives an empty key, which
    // differs from having no key.
    EXPECT_EQ(ReadIssueTrackerKey(file), "");
    std::filesystem::remove(file);
    std::filesystem::remove(oversized);
}

}  // namespace
}  // namespace game

#endif
