#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// One request as a route received it. The authorization header is a secret and is kept
// only as whether it was present.
struct RecordedRequest {
    std::string routeId;
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;
    std::string body;
    bool hadAuthorization = false;
};

// The latest requests the routes received, in arrival order, for tests that opt in; safe to
// use from any thread. A server keeps none by default (it would hold every body it was sent),
// and at most its capacity when asked: older requests make way for newer ones.
class RequestLog {
public:
    explicit RequestLog(std::size_t capacity = 0) : capacity_(capacity) {}

    bool Enabled() const { return capacity_ > 0; }
    void Add(RecordedRequest request) {
        if (!Enabled()) {
            return;
        }
        std::lock_guard lock(mutex_);
        if (requests_.size() == capacity_) {
            requests_.pop_front();
        }
        requests_.push_back(std::move(request));
    }
    std::vector<RecordedRequest> Snapshot() const {
        std::lock_guard lock(mutex_);
        return {requests_.begin(), requests_.end()};
    }
    int Count(std::string_view routeId) const {
        std::lock_guard lock(mutex_);
        int count = 0;
        for (const auto& request : requests_) {
            count += request.routeId == routeId ? 1 : 0;
        }
        return count;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }

private:
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<RecordedRequest> requests_;
};

}  // namespace localserver
