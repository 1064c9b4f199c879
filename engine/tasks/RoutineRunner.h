#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/tasks/Routine.h"

namespace engine {

namespace detail {
class RoutineRecord;
}

// Refers to a started routine; empty by default. It never keeps the routine alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool Empty() const { return record_.expired(); }

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRecord> record)
        : record_(std::move(record)) {}
    std::weak_ptr<detail::RoutineRecord> record_;
};

// Runs routines on the TaskScheduler's phases. Each routine may be bound to an owner: a
// LifetimeWatch (once it expires the routine ends silently at its next wake-up, without
// running again) and an owner key (StopAll(key) ends every routine of that owner, which the
// scene layer does when an object is deactivated or destroyed).
//
// Stopping destroys the routine's frame at once (locals unwind); a routine that stops itself
// is destroyed as soon as it suspends. Destroying a runner stops its routines.
class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // The process-wide runner.
    static RoutineRunner& Current();

    // Runs the first step inside this call. A routine that ends in that step, an empty
    // Routine, or an owner that has already expired gives a handle that is not running.
    RoutineHandle Start(Routine routine, LifetimeWatch owner = {}, const void* ownerKey = nullptr);

    // An empty handle, a finished or already stopped routine: nothing happens.
    void Stop(const RoutineHandle& handle);
    // Stops every routine started with `ownerKey`; a null key stops nothing.
    void StopAll(const void* ownerKey);
    void StopAll();

    bool IsRunning(const RoutineHandle& handle) const;
    std::size_t RunningCount() const;

private:
    std::vector<std::shared_ptr<detail::RoutineRecord>> Live() const;
    mutable std::vector<std::weak_ptr<detail::RoutineRecord>> records_;
};

}  // namespace engine
