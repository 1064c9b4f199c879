/*
 * Asks the "/info" endpoint for the server's time and reduces the outcome to one int. The blocking
 * and the awaited call build the same request and pass the response through ReadServerTime, so
 * both treat failures alike.
 */
#include "platform/sdk/VantrelServerManager.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/schema/Record.h"

namespace game {

namespace {

// Wider than the int that is returned, so that a value such as 2147483648 can be read and then
// refused instead of wrapping.
struct VantrelServerTime {
    long long ts_int = -1;

    static void Describe(engine::Schema<VantrelServerTime>& schema) {
        schema.Field("ts_int", &VantrelServerTime::ts_int);
    }
};

}  // namespace

engine::HttpRequest VantrelServerManager::Request() const {
    engine::HttpRequest request;
    request.url = config_.endpoint + "/info";
    request.headers.emplace("Authorization", "Bearer " + config_.appToken);
    request.timeout = std::chrono::milliseconds(kTimeoutMilliseconds);
    return request;
}

int VantrelServerManager::ReadServerTime(const engine::HttpResponse& response) {
    if (!response.Answered() || response.status != 200) {
        return -1;
    }
    VantrelServerTime answer;
    const engine::ReadResult read = engine::FromJson(response.body, answer);
    if (!read.Ok()) {
        engine::log::Error("Error parsing server response: " + read.error);
        return -1;
    }
    // The range is checked before the cast. A -1 in the body passes and reads as a failure to the
    // caller.
    if (answer.ts_int < -1 || answer.ts_int > 2147483647LL) {
        engine::log::Error("Error parsing server response: ts_int out of range");
        return -1;
    }
    return static_cast<int>(answer.ts_int);
}

int VantrelServerManager::GetServerTime() {
    return ReadServerTime(http_.SendBlocking(Request()));
}

engine::Task<int> VantrelServerManager::RequestServerTime(engine::CancellationToken token) {
    const engine::Task<engine::HttpResponse> sent = http_.Send(Request(), std::move(token));
    const engine::HttpResponse response = co_await sent;
    co_return ReadServerTime(response);
}

}  // namespace game
