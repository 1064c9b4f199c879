#pragma once

#include <cstdint>
#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

class Wait;

// Resumes in the update phase of the next frame.
Wait NextFrame(CancellationToken token = {});
// `seconds` of scaled time (Time::TimeSinceStart); never ends while the time scale is 0.
Wait Delay(double seconds, CancellationToken token = {});
// `seconds` of real time (Time::RealtimeSinceStartup); runs on at time scale 0.
Wait DelayRealtime(double seconds, CancellationToken token = {});
// Checked when awaited or yielded, then once per update phase until `condition` is true.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
// The same until `condition` is false.
Wait WaitWhile(std::function<bool()> condition, CancellationToken token = {});
// Resumes in the fixed phase of the next fixed step (none runs at time scale 0).
Wait WaitForFixedUpdate(CancellationToken token = {});
// Resumes after the next late update.
Wait WaitForLateUpdate(CancellationToken token = {});
// Resumes at the end of the current frame (of the next one when made during that phase).
Wait WaitForEndOfFrame(CancellationToken token = {});

// A description of something to wait for, made by the functions above. A task awaits it
// (`co_await Delay(1.0)`) or turns it into a Task<void>; a Routine yields it
// (`co_yield WaitForSeconds(1.0)`). Times and frames are taken when the Wait is made.
//
// In a task, a cancelled token ends the wait with OperationCanceledError (at once when it is
// cancelled while waiting); a predicate that throws faults the task. In a routine, a cancelled
// token ends the routine silently.
class Wait {
public:
    enum class Kind {
        NextFrame,
        Delay,
        DelayRealtime,
        Condition,
        FixedStep,
        LateUpdate,
        EndOfFrame
    };

    Kind GetKind() const { return kind_; }
    const CancellationToken& Token() const { return token_; }

    // Starts waiting now. A wait already satisfied (a true condition) or already cancelled
    // gives a finished task.
    Task<void> ToTask() const;
    operator Task<void>() const { return ToTask(); }
    detail::TaskAwaiter<void> operator co_await() const { return ToTask().operator co_await(); }

    // Engine-internal.
    detail::WaitPhase Phase() const;
    // May throw from a predicate.
    bool IsDue() const;

private:
    friend Wait NextFrame(CancellationToken);
    friend Wait Delay(double, CancellationToken);
    friend Wait DelayRealtime(double, CancellationToken);
    friend Wait WaitUntil(std::function<bool()>, CancellationToken);
    friend Wait WaitWhile(std::function<bool()>, CancellationToken);
    friend Wait WaitForFixedUpdate(CancellationToken);
    friend Wait WaitForLateUpdate(CancellationToken);
    friend Wait WaitForEndOfFrame(CancellationToken);

    Wait(Kind kind, CancellationToken token) : kind_(kind), token_(std::move(token)) {}

    Kind kind_;
    CancellationToken token_;
    std::int64_t frame_ = 0;
    double until_ = 0.0;
    std::function<bool()> condition_;
    bool conditionValue_ = true;
};

// Routine-style names for the delays.
inline Wait WaitForSeconds(double seconds, CancellationToken token = {}) {
    return Delay(seconds, std::move(token));
}
inline Wait WaitForSecondsRealtime(double seconds, CancellationToken token = {}) {
    return DelayRealtime(seconds, std::move(token));
}

}  // namespace engine
