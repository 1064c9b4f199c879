#pragma once

namespace ashcamp_tools {

// report-issue: files one issue in the tracker.
int ReportIssue(int argc, char** argv, int first);

}  // namespace ashcamp_tools
