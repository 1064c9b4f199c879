#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

namespace engine {
class IHttpClient;
}

namespace game {

// The issue tracker's site and the reporting account. The account's API key is not part of
// them: it never ships and is never logged.
struct IssueTrackerSite {
    std::string jiraDomain;  // the site's base address, "https://..."
    std::string username;    // the reporting account, an e-mail address
};

// The API key from the environment variable ASHCAMP_ISSUE_TRACKER_KEY, else from the
// developer's file when one is named (trailing white space dropped); none when neither has
// one. An empty text is returned as it is, for the caller to refuse.
std::optional<std::string> ReadIssueTrackerKey(const std::optional<std::filesystem::path>& keyFile);

// Files issues through the tracker's create-issue request. Nothing in the game calls it; the
// makers' tool does.
class JiraIntegration {
public:
    static constexpr const char* jiraEndpoint = "/rest/api/2/issue/";
    static constexpr const char* kIssueTypeId = "10002";
    using KeySource = std::function<std::optional<std::string>()>;

    JiraIntegration(engine::IHttpClient& http, IssueTrackerSite site, KeySource apiKey);

    engine::Event<> OnJiraTaskCreated;

    // True once the tracker created the issue. A missing or empty key sends nothing.
    engine::Task<bool> CreateJiraTask(std::string summary, std::string description,
                                      std::string assigneeAccountId, std::string priorityId,
                                      std::string projectName);

    // The request body: {"fields": {project, summary, description, issuetype, assignee,
    // priority}} in this order, every value a JSON string.
    static std::string RequestBody(const std::string& summary, const std::string& description,
                                   const std::string& assigneeAccountId,
                                   const std::string& priorityId, const std::string& projectName);

private:
    engine::IHttpClient& http_;
    IssueTrackerSite site_;
    KeySource apiKey_;
};

}  // namespace game

#endif
