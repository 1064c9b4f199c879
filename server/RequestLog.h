#pragma once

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

// Every request the routes received, in arrival order; safe to use from any thread.
class RequestLog {
public:
    void Add(RecordedRequest request) {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    std::vector<RecordedRequest> Snapshot() const {
        std::lock_guard lock(mutex_);
        return requests_;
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
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace localserver
