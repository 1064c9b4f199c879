#include "server/LocalServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>

#include "engine/core/Log.h"
#include "server/GrowingThreadPool.h"
#include "server/GuardedServer.h"
#include "server/RequestLimits.h"

namespace localserver {
namespace {

constexpr const char* kHost = "127.0.0.1";
// Started only as connections need them: a client's cap of connections, and a few more, so
// connections over a cap are refused at once rather than queued.
constexpr std::size_t kSpareThreads = 8;

}  // namespace

LocalServer::LocalServer(LocalServerOptions options) : options_(std::move(options)) {}

LocalServer::~LocalServer() {
    Stop();
}

std::string LocalServer::BaseUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_);
}

bool LocalServer::Start(std::uint16_t port) {
    if (Running()) {
        engine::log::Error("[LocalServer] already running on port " + std::to_string(port_));
        return false;
    }
    auto server = std::make_unique<GuardedServer>(options_.connections);
    // Idle connections must not hold a stop for long.
    server->set_keep_alive_timeout(1);
    // The library closes a connection after five requests: the game's clients would connect
    // again, each time a connect, an accept and a new job for the pool.
    server->set_keep_alive_max_count(1000);
    LimitRequestBodies(*server);
    server->new_task_queue = [threads = options_.connections.perClient + kSpareThreads] {
        return new GrowingThreadPool(threads);
    };
    server->set_tcp_nodelay(true);  // answers on kept-alive connections go out at once
    // Address reuse lets a restart take its port back at once; port sharing (the library's
    // default) would let a second server bind the same port, so it is left out.
    server->set_socket_options([](int socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0 ? server->bind_to_any_port(kHost)
                                : (server->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) {
        engine::log::Error("[LocalServer] cannot listen on " + std::string(kHost) + ":" +
                           std::to_string(port));
        return false;
    }
    port_ = static_cast<std::uint16_t>(bound);
    script_.AllowWaits();
    RouteRegistry routes(*server, script_, requests_);
    const ServerContext context{options_.dataFolder, BaseUrl(), clock_};
    for (const auto& module : modules_) {
        module->Register(routes, context);
    }
    server_ = std::move(server);
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // A stop issued before the loop runs would be lost, so wait until it does.
    for (int tries = 0; !server_->is_running() && tries < 5000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!server_->is_running()) {
        engine::log::Error("[LocalServer] the server thread did not start");
        server_->stop();
        thread_.join();
        server_.reset();
        return false;
    }
    return true;
}

void LocalServer::Stop() {
    if (!Running()) {
        return;
    }
    script_.ReleaseWaits();
    server_->MarkStopping();
    server_->stop();
    thread_.join();
    server_.reset();
}

}  // namespace localserver
