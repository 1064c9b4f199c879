#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace httplib {
class Client;
}

namespace engine {

// Enforces each transfer's time-out as one deadline and aborts transfers on request: the
// transport's own time-outs only bound each single wait on the socket.
class TransferSupervisor {
public:
    using Clock = std::chrono::steady_clock;

    TransferSupervisor();
    ~TransferSupervisor();
    TransferSupervisor(const TransferSupervisor&) = delete;
    TransferSupervisor& operator=(const TransferSupervisor&) = delete;

    // A transfer is claimed as soon as it leaves the queue, so an abort cannot miss it.
    void Claim(std::uint64_t id);
    // Watches the client (valid until End) from now on. False when the transfer was aborted
    // already and must not start.
    bool Begin(std::uint64_t id, httplib::Client& client, Clock::time_point deadline);
    // True when the deadline cut the transfer short.
    bool End(std::uint64_t id);
    void Abort(std::uint64_t id);
    void AbortAll();

private:
    struct Entry {
        httplib::Client* client = nullptr;
        Clock::time_point deadline = Clock::time_point::max();
        bool expired = false;
        bool aborted = false;
    };
    static void Stop(Entry& entry);
    void Watch();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::uint64_t, Entry> entries_;
    // When the watcher looks at the transfers next on its own (the earliest time while it is
    // about to look): a transfer due no sooner needs no wake-up, which would cost two switches.
    Clock::time_point watchedUntil_ = Clock::time_point::min();
    bool stopping_ = false;
    std::thread watcher_;
};

}  // namespace engine
