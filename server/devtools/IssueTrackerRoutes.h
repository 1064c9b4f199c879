#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "server/RouteModule.h"
#include "server/devtools/DevToolsCredentials.h"

namespace localserver {

// The issue tracker's create-issue request, as the makers' reporter sends it:
//   POST /rest/api/2/issue/   Basic <user:key>, {"fields": {"project": {"key"}, "summary",
//                             "description", "issuetype": {"id"}, "assignee": {"accountId"},
//                             "priority": {"id"}}}  -> 201 {"id", "key", "self"}
// A wrong account gets 401, a body without project key, summary or issue type 400.
class IssueTrackerRoutes final : public IRouteModule {
public:
    static constexpr const char* kCreateIssueRoute = "devtools.tracker.create";

    struct Issue {
        std::string key;
        std::string project;
        std::string summary;
        std::string description;
        std::string issueType;
        std::string assignee;
        std::string priority;
    };

    explicit IssueTrackerRoutes(DevToolsCredentials credentials)
        : credentials_(std::move(credentials)) {}

    std::vector<Issue> Issues() const;
    void Register(RouteRegistry& routes, const ServerContext& context) override;

private:
    bool Authorized(const std::string& header) const;

    DevToolsCredentials credentials_;
    mutable std::mutex mutex_;
    std::vector<Issue> issues_;
};

}  // namespace localserver
