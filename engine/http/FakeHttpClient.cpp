/*
 * Records requests and posts the responder's answers to the task scheduler. Each unfinished Send
 * owns an entry in the pending map; delivery, token cancellation and CancelAll take the entry out
 * before finishing its task, so whichever comes first wins.
 */
#include "engine/http/FakeHttpClient.h"

#include "engine/tasks/TaskScheduler.h"

namespace engine {

FakeHttpClient::FakeHttpClient() = default;

FakeHttpClient::~FakeHttpClient() {
    CancelAll();
}

HttpResponse FakeHttpClient::Answer(const HttpRequest& request) const {
    if (!responder_) {
        return HttpResponse::TransportFailure(HttpError::Unreachable, "no fake responder");
    }
    return responder_(request);
}

void FakeHttpClient::Deliver(std::uint64_t id, HttpResponse response) {
    // Shares ownership of the map, so a post that runs after the client is gone still finds a
    // valid one.
    TaskScheduler::Current().Post(
        [pending = pending_, id, response = std::move(response)]() mutable {
            const auto it = pending->find(id);
            if (it == pending->end()) {
                return;
            }
            auto completion = it->second.completion;
            pending->erase(it);
            completion.TrySetResult(std::move(response));
        });
}

Task<HttpResponse> FakeHttpClient::Send(HttpRequest request, CancellationToken cancellation) {
    requests_.push_back(std::move(request));
    TaskCompletionSource<HttpResponse> completion;
    // The request is recorded, but never reaches the responder.
    if (cancellation.IsCancellationRequested()) {
        completion.TrySetCancelled();
        return completion.GetTask();
    }
    const std::uint64_t id = nextId_++;
    // Stores an index because requests_ may reallocate as it grows.
    auto& entry =
        pending_->emplace(id, Pending{completion, {}, requests_.size() - 1}).first->second;
    entry.registration = cancellation.Register([pending = pending_.get(), id] {
        const auto it = pending->find(id);
        if (it != pending->end()) {
            auto cancelled = it->second.completion;
            pending->erase(it);
            cancelled.TrySetCancelled();
        }
    });
    if (hold_) {
        held_.push_back(id);
    } else {
        // The responder runs inside Send; only the completion is deferred.
        Deliver(id, Answer(requests_.back()));
    }
    return completion.GetTask();
}

void FakeHttpClient::ReleaseHeld() {
    // Moved out first, so requests held during this loop wait for the next release.
    auto held = std::move(held_);
    held_.clear();
    for (const auto id : held) {
        // Requests cancelled while held have no entry left.
        if (const auto it = pending_->find(id); it != pending_->end()) {
            Deliver(id, Answer(requests_[it->second.requestIndex]));
        }
    }
}

HttpResponse FakeHttpClient::SendBlocking(const HttpRequest& request) {
    requests_.push_back(request);
    return Answer(request);
}

void FakeHttpClient::CancelAll() {
    held_.clear();
    // Emptied before completing, so nothing triggered by a completion meets these entries.
    auto pending = std::move(*pending_);
    pending_->clear();
    for (auto& [id, entry] : pending) {
        entry.completion.TrySetCancelled();
    }
}

}  // namespace engine
