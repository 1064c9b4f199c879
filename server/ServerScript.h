#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace localserver {

// What a test makes one route do instead of, or on top of, its normal answer, e.g.
// RouteFault::Status(500).Times(2) or RouteFault::Delay(5s).
struct RouteFault {
    std::chrono::milliseconds delay{0};  // before answering
    bool holdUntilStopped = false;       // never answers while the server runs
    std::optional<int> status;           // answered instead of running the route
    std::optional<std::string> body;     // replaces the body of the answer
    std::optional<int> times;            // requests it applies to; unset: all of them

    static RouteFault Status(int code) { return RouteFault().WithStatus(code); }
    static RouteFault Body(std::string text) { return RouteFault().WithBody(std::move(text)); }
    static RouteFault Delay(std::chrono::milliseconds wait) { return RouteFault().WithDelay(wait); }
    static RouteFault HoldUntilStopped() {
        RouteFault fault;
        fault.holdUntilStopped = true;
        return fault;
    }
    RouteFault WithStatus(int code) && {
        status = code;
        return std::move(*this);
    }
    RouteFault WithBody(std::string text) && {
        body = std::move(text);
        return std::move(*this);
    }
    RouteFault WithDelay(std::chrono::milliseconds wait) && {
        delay = wait;
        return std::move(*this);
    }
    RouteFault Times(int count) && {
        times = count;
        return std::move(*this);
    }
};

// Faults by route id, set from tests while requests run on server threads.
class ServerScript {
public:
    void SetFault(const std::string& routeId, RouteFault fault);
    // A fault for every request to a route without a fault of its own (until cleared).
    void SetFaultForEveryRoute(RouteFault fault);
    void ClearFault(std::string_view routeId);
    void ClearAll();

    // The fault for one request to the route, used up when it has a count.
    std::optional<RouteFault> TakeFault(std::string_view routeId);
    // Waits out the fault's delay or hold; returns at once once the server is stopping.
    void WaitOut(const RouteFault& fault);

    void ReleaseWaits();
    void AllowWaits();

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, RouteFault, std::less<>> faults_;
    std::optional<RouteFault> everyRoute_;
    bool released_ = false;
};

}  // namespace localserver
