#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace localserver {

// The time the server reports. It follows the system clock until a test fixes or shifts
// it; safe to use from any thread.
class ServerClock {
public:
    std::int64_t NowUnixSeconds() const {
        std::lock_guard lock(mutex_);
        if (fixed_) {
            return *fixed_;
        }
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::seconds>(now).count() + offset_;
    }

    void Set(std::int64_t unixSeconds) {
        std::lock_guard lock(mutex_);
        fixed_ = unixSeconds;
    }
    void Advance(std::int64_t seconds) {
        std::lock_guard lock(mutex_);
        if (fixed_) {
            *fixed_ += seconds;
        } else {
            offset_ += seconds;
        }
    }
    void FollowSystemClock() {
        std::lock_guard lock(mutex_);
        fixed_.reset();
        offset_ = 0;
    }

private:
    mutable std::mutex mutex_;
    std::optional<std::int64_t> fixed_;
    std::int64_t offset_ = 0;
};

}  // namespace localserver
