/*
 * Keeps one entry per claimed transfer and stops its client when its deadline passes or an abort
 * is asked for. The order for an id is Claim, Begin, End; an abort before Begin only leaves a
 * mark, which Begin then honours. A watcher thread sleeps until the nearest deadline, and mutex_
 * guards all the state.
 */
#include "engine/http/TransferSupervisor.h"

#include <httplib.h>

namespace engine {

// The watcher starts at once and uses the other members, so watcher_ must stay declared last.
TransferSupervisor::TransferSupervisor() : watcher_([this] { Watch(); }) {}

TransferSupervisor::~TransferSupervisor() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
}

void TransferSupervisor::Claim(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    entries_.try_emplace(id);
}

bool TransferSupervisor::Begin(std::uint64_t id, httplib::Client& client,
                               Clock::time_point deadline) {
    bool sooner = false;
    {
        std::lock_guard lock(mutex_);
        Entry& entry = entries_[id];
        if (entry.aborted) {
            return false;
        }
        entry.client = &client;
        entry.deadline = deadline;
        // If the watcher sleeps until 10 s, a deadline at 5 s must wake it, while one at 20 s is
        // found by its next scan.
        sooner = deadline < watchedUntil_;
    }
    if (sooner) {
        wake_.notify_all();
    }
    return true;
}

// Callers hold mutex_, so End cannot return and let the client go while it is being stopped.
void TransferSupervisor::Stop(Entry& entry) {
    if (entry.client) {
        // Shutting the socket down makes the blocked transfer return at once.
        entry.client->stop();
    }
}

bool TransferSupervisor::End(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(id);
    // An unknown or already ended id is harmless, which lets PerformTransfer call End a second
    // time.
    if (it == entries_.end()) {
        return false;
    }
    const bool expired = it->second.expired;
    entries_.erase(it);
    return expired;
}

void TransferSupervisor::Abort(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (const auto it = entries_.find(id); it != entries_.end()) {
        it->second.aborted = true;
        Stop(it->second);
    }
}

void TransferSupervisor::AbortAll() {
    std::lock_guard lock(mutex_);
    for (auto& [id, entry] : entries_) {
        entry.aborted = true;
        Stop(entry);
    }
}

void TransferSupervisor::Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        auto next = Clock::time_point::max();
        const auto now = Clock::now();
        for (auto& [id, entry] : entries_) {
            // Skips transfers already stopped, so each is stopped for its deadline once, and those
            // claimed but not yet begun.
            if (entry.expired || !entry.client) {
                continue;
            }
            if (entry.deadline <= now) {
                Stop(entry);
                entry.expired = true;
            } else {
                next = std::min(next, entry.deadline);
            }
        }
        // Published under the lock that the wait releases, so Begin compares its deadline with the
        // time really slept until. Any wake-up leads to a fresh scan.
        watchedUntil_ = next;
        if (next == Clock::time_point::max()) {
            wake_.wait(lock);
        } else {
            wake_.wait_until(lock, next);
        }
    }
}

}  // namespace engine
