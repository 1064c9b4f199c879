#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/http/IHttpClient.h"
#include "engine/tasks/Task.h"

namespace game {

// Delivers the SDK's event envelopes to the maker's collector ("POST <endpoint>/events" with
// the app token), one after the other in the order given and off the frame. At most
// `kMaxPending` wait or travel at once; more, and failed posts, are dropped without retry and
// counted in one line when the client goes. The token is never logged.
class EventCollectorClient {
public:
    static constexpr std::size_t kMaxPending = 64;
    static constexpr std::chrono::milliseconds kPostTimeout{5000};
    // How long the client's end waits for what is still waiting.
    static constexpr std::chrono::milliseconds kDrainBound{3000};

    // `waitUntilIdle` lets the end wait for a post already travelling (the HTTP client's own
    // wait); without it that one may be lost.
    EventCollectorClient(engine::IHttpClient& http, std::string endpoint, std::string appToken,
                         std::function<bool(std::chrono::milliseconds)> waitUntilIdle = {});
    ~EventCollectorClient();
    EventCollectorClient(const EventCollectorClient&) = delete;
    EventCollectorClient& operator=(const EventCollectorClient&) = delete;

    void Post(const std::string& name, const std::string& envelope, const std::string& fps);
    // Sends what still waits, in order, on the calling thread, within `bound`; later posts are
    // dropped.
    void Drain(std::chrono::milliseconds bound = kDrainBound);

    int Delivered() const { return state_->delivered; }
    int Dropped() const { return state_->dropped; }
    int Failed() const { return state_->failed; }

private:
    struct State {
        engine::IHttpClient* http = nullptr;
        std::deque<engine::HttpRequest> waiting;  // the front one travels while `sending`
        bool sending = false;
        bool closed = false;
        int delivered = 0;
        int dropped = 0;
        int failed = 0;
    };

    static engine::Task<void> Deliver(std::shared_ptr<State> state);
    static void Count(State& state, const engine::HttpResponse& response);

    std::string url_;
    std::string appToken_;
    std::function<bool(std::chrono::milliseconds)> waitUntilIdle_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    bool drained_ = false;
};

}  // namespace game
