#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/ClientConnections.h"
#include "server/RequestLog.h"
#include "server/RouteModule.h"
#include "server/ServerClock.h"
#include "server/ServerScript.h"

namespace localserver {

class GuardedServer;

struct LocalServerOptions {
    std::filesystem::path dataFolder;  // files the route modules serve
    // How many of the latest requests Requests() keeps; none unless a test asks.
    std::size_t recordedRequests = 0;
    ConnectionLimits connections = {};
};

// An HTTP server on 127.0.0.1 only, serving its route modules on a thread of its own.
// It can be stopped and started again (an outage), on the same port or a new one.
class LocalServer {
public:
    explicit LocalServer(LocalServerOptions options = {});
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Modules are added before the first start.
    template <typename Module, typename... Args>
    Module& AddModule(Args&&... args) {
        auto module = std::make_unique<Module>(std::forward<Args>(args)...);
        Module& added = *module;
        modules_.push_back(std::move(module));
        return added;
    }

    // Port 0 picks a free port. False (with a logged error) when the port cannot be bound.
    bool Start(std::uint16_t port = 0);
    // Answers held requests at once and waits for the server thread to end.
    void Stop();

    bool Running() const { return thread_.joinable(); }
    std::uint16_t Port() const { return port_; }
    std::string BaseUrl() const;

    ServerScript& Script() { return script_; }
    ServerClock& Clock() { return clock_; }
    RequestLog& Requests() { return requests_; }

private:
    LocalServerOptions options_;
    std::vector<std::unique_ptr<IRouteModule>> modules_;
    ServerScript script_;
    ServerClock clock_;
    RequestLog requests_{options_.recordedRequests};
    std::unique_ptr<GuardedServer> server_;
    std::thread thread_;
    std::uint16_t port_ = 0;
};

}  // namespace localserver
