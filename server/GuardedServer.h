#pragma once

#include <httplib.h>

#include <atomic>

#include "server/ClientConnections.h"

namespace localserver {

// The HTTP server with its own loop over each connection: a cap of connections per client,
// a deadline for each request to come in whole, and a logged line naming the address of each
// client dropped, so slow clients cannot keep the others from being answered.
class GuardedServer final : public httplib::Server {
public:
    explicit GuardedServer(ConnectionLimits limits)
        : limits_(limits), connections_(limits.perClient) {}

    // Waits for requests end at once from now on.
    void MarkStopping() { stopping_ = true; }

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits limits_;
    ClientConnections connections_;
    std::atomic<bool> stopping_{false};
};

}  // namespace localserver
