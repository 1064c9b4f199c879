/*
 * Files one issue from the command line: it checks the options, builds a tracker client and drives
 * its single request to the end with RunToEnd. Whether the issue was created shows in the exit
 * code; this function prints only argument errors.
 */
#include "ReportIssue.h"

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cstdio>

#include "RunTask.h"
#include "ToolArguments.h"
#include "debug/tools/JiraIntegration.h"

namespace ashcamp_tools {

int ReportIssue(int argc, char** argv, int first) {
    std::string problem;
    const auto arguments = ToolArguments::Read(
        argc, argv, first,
        {"site", "user", "key-file", "project", "summary", "description", "assignee", "priority"},
        problem);
    if (arguments &&
        (!arguments->words.empty() || !arguments->Has("site") || !arguments->Has("user") ||
         !arguments->Has("project") || !arguments->Has("summary"))) {
        problem = "report-issue needs --site, --user, --project and --summary";
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "ashcamp-tools: %s (see --help)\n", problem.c_str());
        return kUsage;
    }
    // Stays empty without --key-file, and is handed to the key reader either way.
    std::optional<std::filesystem::path> keyFile;
    if (arguments->Has("key-file")) {
        keyFile = arguments->Option("key-file");
    }
    engine::HttpClient http;
    // The callback captures the path by value, so it carries its own copy and does not depend on
    // the local variable.
    game::JiraIntegration jira(http, {arguments->Option("site"), arguments->Option("user")},
                               [keyFile] { return game::ReadIssueTrackerKey(keyFile); });
    // Description and assignee default to empty strings, priority to "3".
    const auto created = RunToEnd(
        jira.CreateJiraTask(arguments->Option("summary"), arguments->Option("description"),
                            arguments->Option("assignee"), arguments->Option("priority", "3"),
                            arguments->Option("project")),
        http);
    // A refusal, a failed task and a timeout all end as exit code 1.
    return created.value_or(false) ? kDone : kFailed;
}

}  // namespace ashcamp_tools

#endif
