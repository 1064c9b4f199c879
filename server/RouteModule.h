#pragma once

#include <filesystem>
#include <string>

#include "server/RouteRegistry.h"
#include "server/ServerClock.h"

namespace localserver {

// What routes may know of the running server.
struct ServerContext {
    std::filesystem::path dataFolder;
    std::string baseUrl;  // "http://127.0.0.1:<port>"
    ServerClock& clock;
};

// A group of routes (the configuration endpoint, the game backend) served by one server.
// Register runs each time the server starts, on the thread that starts it; handlers run
// on server threads, so state they share with tests needs a lock.
class IRouteModule {
public:
    virtual ~IRouteModule() = default;
    virtual void Register(RouteRegistry& routes, const ServerContext& context) = 0;
};

}  // namespace localserver
