// ashcamp-tools: the makers' command-line tools.
//   ashcamp-tools report-issue | prefab-lock | bake-crowd ... ; ashcamp-tools --help
// Exit codes: 0 done, 1 failed (refused, unreachable, bad input file), 2 arguments that do
// not read.
#include <cstdio>
#include <string_view>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS
#include "BakeCrowd.h"
#include "PrefabLock.h"
#include "ReportIssue.h"
#include "ToolArguments.h"
#endif

namespace {

// Printed to stdout when help is asked for and to stderr after a bad command. It is compiled in
// with or without the debug tools, so --help answers in both builds.
constexpr const char* kHelp =
    "usage: ashcamp-tools <command> [options]\n"
    "\n"
    "  report-issue --site URL --user NAME --project KEY --summary TEXT\n"
    "               [--description TEXT] [--assignee ACCOUNT] [--priority ID] [--key-file PATH]\n"
    "      Files an issue in the issue tracker at URL (https, or http to this machine). The\n"
    "      account's API key is read from ASHCAMP_ISSUE_TRACKER_KEY, else from PATH; it is\n"
    "      never printed.\n"
    "\n"
    "  prefab-lock --service URL --project ID --user NAME [--password-file PATH] ACTION\n"
    "      Logs in to the template locking service at URL (ending in prefab_locker/) and runs\n"
    "      ACTION: list | lock NAME TEMPLATE | unlock TEMPLATE | status TEMPLATE. The password\n"
    "      is read from ASHCAMP_PREFAB_LOCKER_PASSWORD, else from PATH.\n"
    "\n"
    "  bake-crowd --template FILE [--data DIR] [--out FILE]\n"
    "      Lays out the crowd animation textures of a template file whose object carries a\n"
    "      skinned mesh and clips, and writes the layout as JSON (to --out, else stdout).\n"
    "      Only a GPU fills the textures' pixels; they are laid out and named here.\n"
    "\n"
    "Exit codes: 0 done, 1 failed, 2 arguments that do not read.\n";

}  // namespace

int main(int argc, char** argv) {
    // With no argument the command is an empty view, which matches no name below and ends in the
    // "no command given" message.
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kHelp, stdout);
        return 0;
    }
#if ASHCAMP_DEBUG_TOOLS
    // The 2 is the index of the first argument after the command: argv[0] is the program and
    // argv[1] the command name.
    if (command == "report-issue") {
        return ashcamp_tools::ReportIssue(argc, argv, 2);
    }
    if (command == "prefab-lock") {
        return ashcamp_tools::PrefabLock(argc, argv, 2);
    }
    if (command == "bake-crowd") {
        return ashcamp_tools::BakeCrowd(argc, argv, 2);
    }
    std::fprintf(stderr, "ashcamp-tools: %s\n%s",
                 command.empty() ? "no command given" : "unknown command", kHelp);
    // A missing or unknown command counts as arguments that do not read, hence exit code 2.
    return ashcamp_tools::kUsage;
#else
    std::fputs("ashcamp-tools: this build has no debug tools (ASHCAMP_DEBUG_TOOLS is off)\n",
               stderr);
    // The exit code is a literal because the header with the named codes is included only when the
    // debug tools are on.
    return 1;
#endif
}
