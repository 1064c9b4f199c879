/*
 * Queues events as HTTP posts and sends them one at a time from a coroutine, then works off the
 * remainder with blocking calls when the client ends. Post appends a request to the shared State
 * and starts Deliver if nothing is travelling; Deliver awaits each answer, counts it and removes
 * the front request. Drain closes the queue first, so a Deliver that resumes later leaves it
 * alone. The coroutine holds State through its own shared pointer, so it can still read the closed
 * flag after the client is gone.
 */
#include "platform/sdk/EventCollectorClient.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/schema/JsonWriter.h"

namespace game {

EventCollectorClient::EventCollectorClient(
    engine::IHttpClient& http, std::string endpoint, std::string appToken,
    std::function<bool(std::chrono::milliseconds)> waitUntilIdle)
    : url_(std::move(endpoint) + "/events"),
      appToken_(std::move(appToken)),
      waitUntilIdle_(std::move(waitUntilIdle)) {
    state_->http = &http;
}

EventCollectorClient::~EventCollectorClient() {
    Drain();
}

void EventCollectorClient::Post(const std::string& name, const std::string& envelope,
                                const std::string& fps) {
    State& state = *state_;
    // The travelling request stays in the queue until it is answered, so it takes one of the 64
    // places: with one travelling and 63 behind it, the next event is dropped.
    if (state.closed || state.waiting.size() >= kMaxPending) {
        ++state.dropped;
        return;
    }
    engine::JsonWriter body(envelope.size() + name.size() + 48);
    body.BeginObject();
    body.Key("name");
    body.String(name);
    body.Key("envelope");
    // The envelope goes in as a JSON string, not as a nested object, so the receiver has to parse
    // it a second time.
    body.String(envelope);
    body.Key("fps");
    body.String(fps);
    body.EndObject();
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url_;
    request.headers.emplace("Authorization", "Bearer " + appToken_);
    request.body = std::move(body).Take();
    request.timeout = kPostTimeout;
    state.waiting.push_back(std::move(request));
    // A running Deliver picks up the new request in its own loop; starting a second one would send
    // the front request twice.
    if (!state.sending) {
        Deliver(state_).Forget();
    }
}

engine::Task<void> EventCollectorClient::Deliver(std::shared_ptr<State> state) {
    while (!state->closed && !state->waiting.empty()) {
        state->sending = true;
        const engine::Task<engine::HttpResponse> sent = state->http->Send(state->waiting.front());
        const engine::HttpResponse response = co_await sent;
        // Closed meanwhile: the drain has taken over what waits.
        if (state->closed) {
            // Returning before the count and the pop matters, because Drain has already counted
            // this post and removed it from the queue.
            co_return;
        }
        state->sending = false;
        Count(*state, response);
        state->waiting.pop_front();
    }
}

void EventCollectorClient::Count(State& state, const engine::HttpResponse& response) {
    if (response.Succeeded()) {
        ++state.delivered;
    } else {
        ++state.failed;
    }
}

// Runs once: after an explicit call the destructor's call does nothing, so the totals are logged a
// single time.
void EventCollectorClient::Drain(std::chrono::milliseconds bound) {
    if (drained_) {
        return;
    }
    drained_ = true;
    State& state = *state_;
    state.closed = true;
    // One deadline covers both the wait for the travelling post and the blocking sends after it.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    if (state.sending && !state.waiting.empty()) {
        // The travelling post's answer would arrive on a frame that never comes.
        if (waitUntilIdle_ && waitUntilIdle_(bound)) {
            // The response itself is not seen here; going idle within the bound counts as
            // delivered, while a timeout or a missing wait function counts as failed.
            ++state.delivered;
        } else {
            ++state.failed;
        }
        state.waiting.pop_front();
    }
    while (!state.waiting.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            state.dropped += static_cast<int>(state.waiting.size());
            state.waiting.clear();
            break;
        }
        engine::HttpRequest request = std::move(state.waiting.front());
        state.waiting.pop_front();
        // If the wait above used 1000 of 3000 ms, about 2000 ms are left, so the request's 5000 ms
        // timeout shrinks to that.
        request.timeout = std::min(request.timeout, left);
        Count(state, state.http->SendBlocking(request));
    }
    const std::string line =
        "[Vantrel] events to the collector: " + std::to_string(state.delivered) + " delivered, " +
        std::to_string(state.dropped) + " dropped, " + std::to_string(state.failed) + " failed";
    if (state.dropped > 0 || state.failed > 0) {
        engine::log::Warning(line);
    } else {
        engine::log::Info(line);
    }
}

}  // namespace game
