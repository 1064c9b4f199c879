// ashcamp-localserver: the loopback stand-in server as a process of its own.
//   ashcamp-localserver [--port N] [--data DIR] [--game-data DIR] [--tools]
//                       [--tools-credentials FILE] [--help]
// Prints the port it listens on (on 127.0.0.1) as the first line, then serves until
// SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "flow/composition/ShippedGameConfig.h"
#include "server/LocalServer.h"
#include "server/backend/GameBackendRoutes.h"
#include "server/devtools/DevToolsCredentials.h"
#include "server/devtools/IssueTrackerRoutes.h"
#include "server/devtools/PrefabLockerRoutes.h"
#include "server/legacy/PlayfabRoutes.h"
#include "server/maker/MakerConfigRoutes.h"

namespace {

constexpr const char* kUsage =
    "usage: ashcamp-localserver [--port N] [--data DIR] [--game-data DIR] [--tools]\n"
    "                           [--tools-credentials FILE] [--help]\n"
    "  --port N          the port on 127.0.0.1 (default 0: a free one, printed first)\n"
    "  --data DIR        the server's own files (maker/app_token, maker/GameConfig_*.json)\n"
    "  --game-data DIR   the game's data folder, whose shipped configuration is served for the\n"
    "                    game's id and version unless DIR of --data has one (default: the\n"
    "                    repository's data/)\n"
    "  --tools           also serve the makers' tool routes: the issue tracker's create-issue\n"
    "                    request and the template locking service (/prefab_locker/); their\n"
    "                    accounts come from ASHCAMP_ISSUE_TRACKER_USER/_KEY and\n"
    "                    ASHCAMP_PREFAB_LOCKER_USER/_PASSWORD, or from FILE of\n"
    "                    --tools-credentials: {\"tracker\": {\"user\", \"key\"},\n"
    "                    \"locker\": {\"user\", \"password\"}}\n";

// Writes to stderr, which leaves stdout to the port line that a starting process reads. The result
// is the exit code 2, so main can return this call directly; a server that fails to start gives 1
// instead.
int Usage(const char* problem) {
    std::fprintf(stderr, "ashcamp-localserver: %s\n%s", problem, kUsage);
    return 2;
}

// The shipped configuration is served unless the server's own files hold one.
void ServeShippedConfiguration(localserver::MakerConfigRoutes& maker,
                               const std::filesystem::path& serverData,
                               const std::filesystem::path& gameData) {
    // Has to match the name FindDocument builds, or a file in the server's folder would go
    // unnoticed here.
    const std::string name = std::string("GameConfig_") + game::kShippedGameId + "_" +
                             game::kShippedAppVersion + ".json";
    // A document set in memory wins over a file, so setting the shipped one would hide the
    // server's own. The test runs once at start: a file added later stays hidden behind the
    // shipped document.
    if (!serverData.empty() && std::filesystem::exists(serverData / "maker" / name)) {
        return;
    }
    maker.SetDocument(game::kShippedGameId, game::kShippedAppVersion,
                      game::ShippedGameConfigDocument(gameData));
}

// The shipped promo icons; the server's own promo folder serves any other name.
void ServeShippedPromoIcons(localserver::MakerConfigRoutes& maker,
                            const std::filesystem::path& gameData) {
    // Icons set here win over files of the same name in the server's promo folder.
    for (auto& [name, bytes] : game::ShippedPromoIcons(gameData)) {
        maker.SetPromoFile(name, std::move(bytes));
    }
}

}  // namespace

int main(int argc, char** argv) {
    long port = 0;
    std::string data;
    std::filesystem::path gameData;
    bool tools = false;
    std::filesystem::path toolsCredentials;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Options without a value are handled before the check for a following argument, so
        // "--tools" may come last.
        if (arg == "--tools") {
            tools = true;
            continue;
        }
        // Runs before the option's name is known: a lone "--foo" reports a missing value, while
        // "--foo x" reports an unknown option.
        if (i + 1 >= argc) {
            return Usage("missing value");
        }
        if (arg == "--port") {
            char* end = nullptr;
            const char* text = argv[++i];
            port = std::strtol(text, &end, 10);
            // "80x" stops at the x and an empty text converts nothing, so both are refused. A
            // number too large for long comes back as its largest value and fails the range test.
            if (end == text || *end != '\0' || port < 0 || port > 65535) {
                return Usage("the port must be a number from 0 to 65535");
            }
        } else if (arg == "--data") {
            data = argv[++i];
        } else if (arg == "--game-data") {
            gameData = argv[++i];
        } else if (arg == "--tools-credentials") {
            toolsCredentials = argv[++i];
        } else {
            return Usage("unknown option");
        }
    }

    localserver::DevToolsCredentials credentials;
    // Credentials are read only with --tools. A file that cannot be used ends the start with its
    // problem text, before any server exists.
    if (tools) {
        if (toolsCredentials.empty()) {
            credentials = localserver::DevToolsCredentials::FromEnvironment();
        } else {
            std::string problem;
            auto fromFile = localserver::DevToolsCredentials::FromFile(toolsCredentials, problem);
            if (!fromFile) {
                return Usage(problem.c_str());
            }
            credentials = std::move(*fromFile);
        }
    } else if (!toolsCredentials.empty()) {
        return Usage("--tools-credentials needs --tools");
    }

    // Block the stop signals before any thread starts so only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads started later inherit this mask. Without it a stop signal could end the process by
    // its default action and Stop would not run.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Without --data the folder is empty: no files of the server's own are read and the received
    // events stay in memory.
    localserver::LocalServer server({.dataFolder = data});
    const std::filesystem::path shippedData =
        gameData.empty() ? game::FindShippedDataFolder() : gameData;
    // The shipped documents and icons are set before Start, so the first request already finds
    // them.
    auto& maker = server.AddModule<localserver::MakerConfigRoutes>();
    ServeShippedConfiguration(maker, data, shippedData);
    ServeShippedPromoIcons(maker, shippedData);
    server.AddModule<localserver::GameBackendRoutes>(server.Clock());
    server.AddModule<localserver::PlayfabRoutes>();
    if (tools) {
        server.AddModule<localserver::IssueTrackerRoutes>(credentials);
        server.AddModule<localserver::PrefabLockerRoutes>(credentials);
    }
    // The cast loses nothing, as the option parser has limited the port to 0 through 65535.
    if (!server.Start(static_cast<std::uint16_t>(port))) {
        return 1;
    }
    // Asks the server for the port, because with the default of 0 the number is known only after
    // Start.
    std::printf("%u\n", static_cast<unsigned>(server.Port()));
    // Stdout into a pipe is usually buffered in blocks, so without the flush a parent process
    // could wait for the port line until the server exits.
    std::fflush(stdout);

    int received = 0;
    // Holds the main thread here until SIGINT or SIGTERM arrives; either one leads to an orderly
    // Stop and exit code 0.
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
