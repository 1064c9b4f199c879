#pragma once

#include "engine/http/IHttpClient.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/VantrelConfig.h"

namespace game {

// The server's Unix time from the configuration endpoint's "/info", or -1 when the request
// fails, times out (3 s), answers another status than 200 or a body that does not read.
class VantrelServerManager {
public:
    static constexpr int kTimeoutMilliseconds = 3000;

    VantrelServerManager(engine::IHttpClient& http, const VantrelConfig& config)
        : http_(http), config_(config) {}

    // Holds the caller until the request has ended.
    int GetServerTime();
    // The same request, awaited on the main loop.
    engine::Task<int> RequestServerTime(engine::CancellationToken token = {});

    static int ReadServerTime(const engine::HttpResponse& response);

private:
    engine::HttpRequest Request() const;

    engine::IHttpClient& http_;
    const VantrelConfig& config_;
};

}  // namespace game
