// ashcamp-localserver: the loopback stand-in server as a process of its own.
//   ashcamp-localserver [--port N] [--data DIR]
// Prints the port it listens on (on 127.0.0.1) as the first line, then serves until
// SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/LocalServer.h"
#include "server/backend/GameBackendRoutes.h"
#include "server/legacy/PlayfabRoutes.h"
#include "server/maker/MakerConfigRoutes.h"

namespace {

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "ashcamp-localserver: %s\nusage: ashcamp-localserver [--port N] [--data DIR]\n",
                 problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long port = 0;
    std::string data;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) {
            return Usage("missing value");
        }
        if (arg == "--port") {
            char* end = nullptr;
            const char* text = argv[++i];
            port = std::strtol(text, &end, 10);
            if (end == text || *end != '\0' || port < 0 || port > 65535) {
                return Usage("the port must be a number from 0 to 65535");
            }
        } else if (arg == "--data") {
            data = argv[++i];
        } else {
            return Usage("unknown option");
        }
    }

    // Block the stop signals before any thread starts so only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    localserver::LocalServer server({.dataFolder = data});
    server.AddModule<localserver::MakerConfigRoutes>();
    server.AddModule<localserver::GameBackendRoutes>(server.Clock());
    server.AddModule<localserver::PlayfabRoutes>();
    if (!server.Start(static_cast<std::uint16_t>(port))) {
        return 1;
    }
    std::printf("%u\n", static_cast<unsigned>(server.Port()));
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
