/*
 * Keeps the scripted faults and puts request threads to sleep for them. One mutex guards the
 * faults and the released flag, and the condition variable waits on it too, so a stop can wake
 * requests in the middle of a delay or hold.
 */
#include "server/ServerScript.h"

namespace localserver {

void ServerScript::SetFault(const std::string& routeId, RouteFault fault) {
    std::lock_guard lock(mutex_);
    faults_.insert_or_assign(routeId, std::move(fault));
}

void ServerScript::SetFaultForEveryRoute(RouteFault fault) {
    std::lock_guard lock(mutex_);
    everyRoute_ = std::move(fault);
}

void ServerScript::ClearFault(std::string_view routeId) {
    std::lock_guard lock(mutex_);
    if (const auto it = faults_.find(routeId); it != faults_.end()) {
        faults_.erase(it);
    }
}

void ServerScript::ClearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    everyRoute_.reset();
}

std::optional<RouteFault> ServerScript::TakeFault(std::string_view routeId) {
    std::lock_guard lock(mutex_);
    const auto it = faults_.find(routeId);
    if (it == faults_.end()) {
        return everyRoute_;
    }
    // Copied first, because the erase destroys the stored fault. With Times(2) the first call
    // leaves 1, the second reaches 0 and erases the entry, and both return the fault.
    RouteFault fault = it->second;
    if (it->second.times && --*it->second.times <= 0) {
        faults_.erase(it);
    }
    return fault;
}

void ServerScript::WaitOut(const RouteFault& fault) {
    std::unique_lock lock(mutex_);
    if (fault.holdUntilStopped) {
        // Sleeping gives up the mutex, so other requests can still take faults.
        wake_.wait(lock, [this] { return released_; });
    } else if (fault.delay.count() > 0) {
        wake_.wait_for(lock, fault.delay, [this] { return released_; });
    }
}

void ServerScript::ReleaseWaits() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    wake_.notify_all();
}

// Needed before serving again after ReleaseWaits, or later delays and holds would end at once.
void ServerScript::AllowWaits() {
    std::lock_guard lock(mutex_);
    released_ = false;
}

}  // namespace localserver
