/*
 * Runs the ashcamp-tools program through a shell and checks its exit code and printed text, mostly
 * against a local server started for the test. The fixture writes the server's credentials file, a
 * ToolServer starts the server from it and learns its port, and the command builders turn that
 * address into arguments. Secrets reach the tool through environment variables or a key file, not
 * through its arguments. In these tests exit code 0 means success, 1 a command that failed and 2
 * arguments that could not be read. All of it is built only with the debug tools.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/utils/DebugToolsBuild.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ChildProcess.h"

#if ASHCAMP_DEBUG_TOOLS

// The makers' command-line tools against the local server's tool routes, as processes.
namespace app_test {
namespace {

const std::string kTools = std::string(ASHCAMP_BINARY_DIR) + "/app/ashcamp-tools";
const std::string kServer = std::string(ASHCAMP_BINARY_DIR) + "/server/ashcamp-localserver";
const std::string kBakeData = std::string(ASHCAMP_SOURCE_DIR) + "/tests/data/crowd-bake";

constexpr const char* kTrackerKey = "tracker-key-7";
constexpr const char* kPassword = "pass-word-9";

// The exit code stays -1 when the shell could not be started, which matches none of the codes the
// tests expect.
struct ToolRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// Runs ashcamp-tools with the environment assignments before it.
ToolRun Tools(const std::string& environment, const std::string& arguments) {
    // The two secrets are first removed from the inherited environment, so a key set on the
    // developer's machine cannot make a test pass or fail. Assignments in the environment argument
    // come after that and put back what the test wants. A shell reads the whole line, so arguments
    // with spaces need their own quotes.
    const std::string command =
        "env -u ASHCAMP_ISSUE_TRACKER_KEY -u ASHCAMP_PREFAB_LOCKER_PASSWORD " + environment + " " +
        kTools + " " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t read = 0;
    // The pipe is read to its end before it is closed, so a tool with much to print is neither
    // blocked nor cut off.
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, read);
    }
    // pclose returns a wait status, not the exit code itself, so it has to be unpacked. An end by
    // signal gives -1.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// ashcamp-localserver --tools with the accounts of a credentials file; it prints its port first.
class ToolServer {
public:
    // The port is read from the first line the process prints. atoi gives 0 for text without a
    // number, which is why the tests assert that the port is above 0 before they use it.
    explicit ToolServer(const std::filesystem::path& credentials)
        : process_(kServer, {"--tools", "--tools-credentials", credentials.string()}),
          port_(std::atoi(process_.ReadLine(20).c_str())) {}
    // Ends the server with its scope, which the unreachable-server test relies on to get a closed
    // port.
    ~ToolServer() { process_.Finish(SIGTERM); }
    ToolServer(const ToolServer&) = delete;
    ToolServer& operator=(const ToolServer&) = delete;

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    // Must stay declared before port_: members are initialised in this order, and the port is read
    // from the running process.
    test_support::ChildProcess process_;
    int port_ = 0;
};

class ToolsRun : public ::testing::Test {
protected:
    ToolsRun() {
        // The stream below is a temporary that closes at the end of its statement, so the
        // credentials are fully written before a test starts a server on them.
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "credentials.json")
            << R"({"tracker": {"user": "reporter@ashcamp.test", "key": ")" << kTrackerKey
            << R"("}, "locker": {"user": "maker", "password": ")" << kPassword << R"("}})";
    }
    ~ToolsRun() override { std::filesystem::remove_all(folder); }

    // The summary holds double quotes inside single ones: the shell passes them on as text, so the
    // tool has to send a summary with quotes in it. Extra arguments go last.
    std::string Report(const std::string& base, const std::string& extra = {}) const {
        return "report-issue --site " + base +
               " --user reporter@ashcamp.test --project ASH --summary 'The \"gate\" sticks' "
               "--description 'Seen twice' " +
               extra;
    }
    // The action is the subcommand with its own arguments, such as "status Any.prefab".
    std::string Lock(const std::string& base, const std::string& action) const {
        return "prefab-lock --service " + base + "/prefab_locker/ --project ashcamp --user maker " +
               action;
    }

    // Member initialisers run before the constructor's body, so the folder's path is known there
    // although it is declared down here.
    const std::filesystem::path folder = MakeFreshFolder("ashcamp-tools-run-");
};

TEST_F(ToolsRun, ReportIssueFilesTheIssueWithTheKeyFromTheEnvironmentAndNeverPrintsIt) {
    const ToolServer server(folder / "credentials.json");
    ASSERT_GT(server.Port(), 0);
    const std::string good = std::string("ASHCAMP_ISSUE_TRACKER_KEY=") + kTrackerKey;

    const ToolRun filed = Tools(good, Report(server.Base()));
    EXPECT_EQ(filed.exitCode, 0) << filed.output;
    EXPECT_NE(filed.output.find("Jira issue created successfully!"), std::string::npos);
    // The key must not show up in stdout or stderr, since Tools collects both.
    EXPECT_EQ(filed.output.find(kTrackerKey), std::string::npos);

    // The developer's file serves when the environment has none.
    std::ofstream(folder / "key") << kTrackerKey << "\n";
    // The key file ends with a newline, and filing the issue must still succeed.
    const ToolRun fromFile =
        Tools("", Report(server.Base(), "--key-file " + (folder / "key").string()));
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.output;

    const ToolRun refused = Tools("ASHCAMP_ISSUE_TRACKER_KEY=wrong", Report(server.Base()));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("Error: HTTP 401\nResponse: "), std::string::npos)
        << refused.output;

    const ToolRun noKey = Tools("", Report(server.Base()));
    EXPECT_EQ(noKey.exitCode, 1);
    EXPECT_NE(noKey.output.find("API Key Config is missing or not found."), std::string::npos);
}

TEST_F(ToolsRun, PrefabLockLocksAsksAndUnlocksATemplate) {
    const ToolServer server(folder / "credentials.json");
    ASSERT_GT(server.Port(), 0);
    const std::string password = std::string("ASHCAMP_PREFAB_LOCKER_PASSWORD=") + kPassword;
    // The single quotes keep the path with its space as one argument. They are gone in the printed
    // text the steps expect.
    const std::string path = "'Prefabs/UI/Shop Dialog.prefab'";
    struct Step {
        std::string action;
        int exitCode;
        const char* printed;
    };
    // The steps share one server and depend on their order: the lock changes what the second
    // status says and fills the list, and the second unlock fails because the first has already
    // released the template.
    for (const Step& step :
         {Step{"status " + path, 0, "Prefabs/UI/Shop Dialog.prefab is not locked"},
          Step{"lock ShopDialog " + path, 0, "Locked Prefabs/UI/Shop Dialog.prefab"},
          Step{"status " + path, 0, "Prefabs/UI/Shop Dialog.prefab is locked by maker"},
          Step{"list", 0, "\"PrefabPath\":\"Prefabs/UI/Shop Dialog.prefab\""},
          Step{"unlock " + path, 0, "Unlocked Prefabs/UI/Shop Dialog.prefab"},
          Step{"unlock " + path, 1, "could not unlock Prefabs/UI/Shop Dialog.prefab"}}) {
        const ToolRun run = Tools(password, Lock(server.Base(), step.action));
        EXPECT_EQ(run.exitCode, step.exitCode) << step.action << ": " << run.output;
        EXPECT_NE(run.output.find(step.printed), std::string::npos)
            << step.action << ": " << run.output;
        EXPECT_EQ(run.output.find(kPassword), std::string::npos);
    }
    const ToolRun wrong =
        Tools("ASHCAMP_PREFAB_LOCKER_PASSWORD=guess", Lock(server.Base(), "status " + path));
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.output.find("refused the login"), std::string::npos);
}

TEST_F(ToolsRun, AnUnreachableServerFailsEveryCommand) {
    int port = 0;
    {
        // A server is started just to obtain a real port, and it ends with this block. The port is
        // copied out first, because the commands below need the address after the server is gone.
        const ToolServer server(folder / "credentials.json");
        port = server.Port();
    }
    ASSERT_GT(port, 0);
    const std::string gone = "http://127.0.0.1:" + std::to_string(port);
    const ToolRun report =
        Tools(std::string("ASHCAMP_ISSUE_TRACKER_KEY=") + kTrackerKey, Report(gone));
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_NE(report.output.find("Error: unreachable"), std::string::npos) << report.output;
    const ToolRun lock = Tools(std::string("ASHCAMP_PREFAB_LOCKER_PASSWORD=") + kPassword,
                               Lock(gone, "status Any.prefab"));
    EXPECT_EQ(lock.exitCode, 1);
}

TEST_F(ToolsRun, ArgumentsThatDoNotReadPrintTheUsageAndExitTwo) {
    const ToolRun help = Tools("", "--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"report-issue", "prefab-lock", "bake-crowd"}) {
        EXPECT_NE(help.output.find(command), std::string::npos) << command;
    }
    // Covers a missing command, an unknown one, missing options, an option without its value, a
    // lock without a path and an unknown option. Exit code 2 tells these apart from commands that
    // were understood but failed with 1.
    for (const char* arguments :
         {"", "fly-away", "report-issue --site http://127.0.0.1:1 --user a --project B",
          "report-issue --summary", "prefab-lock --service x --project p --user u lock OnlyName",
          "prefab-lock --service x --project p --user u --colour red list", "bake-crowd",
          "bake-crowd --template a.json --template b.json"}) {
        const ToolRun run = Tools("", arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << ": " << run.output;
        EXPECT_NE(run.output.find("ashcamp-tools: "), std::string::npos) << arguments;
    }
}

TEST_F(ToolsRun, BakeCrowdLaysOutTheTexturesOfATemplateOrNamesWhatIsMissing) {
    const std::string out = (folder / "layout.json").string();
    const ToolRun baked = Tools("", "bake-crowd --data " + kBakeData + " --template " + kBakeData +
                                        "/templates/CrowdRunner.json --out " + out);
    ASSERT_EQ(baked.exitCode, 0) << baked.output;
    std::ifstream in(out);
    const auto layout = nlohmann::json::parse(in);
    EXPECT_EQ(layout.at("vertexCount"), 600);
    EXPECT_EQ(layout.at("width"), 1024);
    // One clip takes 32 rows and the other 16, 48 together. The second clip therefore begins at
    // row 32, right after rows 0 to 31 of the first.
    EXPECT_EQ(layout.at("height"), 32 + 16);
    EXPECT_EQ(layout.at("textures").at(0).at("name"), "CrowdRunner.Road.posTex");
    EXPECT_EQ(layout.at("textures").at(2).at("name"), "CrowdRunner.Road.tanTex");
    EXPECT_EQ(layout.at("clips").at(1).at("firstRow"), 32);
    // One record for each vertex in each row: 600 * 48 = 28,800. The texture's width of 1024 does
    // not enter into it.
    EXPECT_EQ(layout.at("records"), 600 * 48);

    // A template that exists but has nothing to bake exits with 1, as does the missing file below,
    // because the arguments themselves were readable.
    const ToolRun noSkin = Tools("", "bake-crowd --data " + kBakeData + " --template " + kBakeData +
                                         "/templates/NoSkin.json");
    EXPECT_EQ(noSkin.exitCode, 1);
    EXPECT_NE(noSkin.output.find("NoSkin has no skinned mesh"), std::string::npos) << noSkin.output;
    const ToolRun missing = Tools("", "bake-crowd --data " + kBakeData + " --template " +
                                          kBakeData + "/templates/Missing.json");
    EXPECT_EQ(missing.exitCode, 1);
}

}  // namespace
}  // namespace app_test

#endif
