/*
 * Turns a Wait description into a task that the scheduler finishes. ToTask answers at once for a
 * cancelled token or a condition that already holds; otherwise it copies the Wait into a
 * TaskWaiter and registers that under the phase for its kind. Each pass then asks IsDue until the
 * wait ends, by falling due, by cancellation or by a throwing predicate.
 */
#include "engine/tasks/Waits.h"

#include "engine/time/Time.h"

namespace engine {
namespace {

// Float frame deltas summed in double land a hair short of round values; a microsecond of
// slack keeps "1 s after ten 0.1 s frames" on the tenth frame.
constexpr double kTimeTolerance = 1e-6;

class TaskWaiter final : public detail::Waiter {
public:
    explicit TaskWaiter(Wait wait) : wait_(std::move(wait)) {}

    void Arm() {
        // The callback keeps a raw `this`, so the waiter must stay at one address; it lives behind
        // a unique_ptr, and only that pointer passes to the scheduler.
        registration_ = wait_.Token().Register([this] { producer_.Cancel(); });
    }
    Task<void> GetTask() const { return detail::TaskAccess::Make<Task<void>>(producer_.State()); }

    bool Poll() override {
        // Cancellation finishes the task without touching the scheduler's list, so the waiter is
        // dropped here at its next poll.
        if (producer_.IsDone()) {
            return true;
        }
        try {
            if (!wait_.IsDue()) {
                return false;
            }
        } catch (...) {
            producer_.Fail(std::current_exception());
            return true;
        }
        producer_.Complete();
        return true;
    }

private:
    Wait wait_;
    detail::Producer<void> producer_;
    CancellationRegistration registration_;
};

}  // namespace

Task<void> Wait::ToTask() const {
    // Comes before the condition check, so the predicate is not called when the token is already
    // cancelled.
    if (token_.IsCancellationRequested()) {
        return Task<void>::FromException(std::make_exception_ptr(OperationCanceledError()));
    }
    if (kind_ == Kind::Condition) {
        try {
            if (IsDue()) {
                return CompletedTask();
            }
        } catch (...) {
            return Task<void>::FromException(std::current_exception());
        }
    }
    auto waiter = std::make_unique<TaskWaiter>(*this);
    waiter->Arm();
    // Must be taken before the move below leaves `waiter` null.
    Task<void> task = waiter->GetTask();
    TaskScheduler::Current().AddWaiter(Phase(), std::move(waiter));
    return task;
}

detail::WaitPhase Wait::Phase() const {
    switch (kind_) {
        case Kind::FixedStep:
            return detail::WaitPhase::Fixed;
        case Kind::LateUpdate:
            return detail::WaitPhase::LateUpdate;
        case Kind::EndOfFrame:
            return detail::WaitPhase::EndOfFrame;
        default:
            return detail::WaitPhase::Update;
    }
}

bool Wait::IsDue() const {
    switch (kind_) {
        case Kind::NextFrame:
            // Strictly greater: a wait made in frame 7 is not due in that frame's own update
            // phase, only from frame 8 on.
            return Time::FrameCount() > frame_;
        case Kind::Delay:
            // A 1.0 s delay made at 2.0 has until_ 3.0 and is already due at 2.9999995, since the
            // tolerance lifts that to 3.0000005.
            return Time::TimeSinceStart() + kTimeTolerance >= until_;
        case Kind::DelayRealtime:
            return Time::RealtimeSinceStartup() + kTimeTolerance >= until_;
        case Kind::Condition:
            return condition_() == conditionValue_;
        default:
            return true;  // a phase wait is due at the first pass of its phase
    }
}

Wait NextFrame(CancellationToken token) {
    Wait wait(Wait::Kind::NextFrame, std::move(token));
    wait.frame_ = Time::FrameCount();
    return wait;
}

Wait Delay(double seconds, CancellationToken token) {
    Wait wait(Wait::Kind::Delay, std::move(token));
    wait.until_ = Time::TimeSinceStart() + seconds;
    return wait;
}

Wait DelayRealtime(double seconds, CancellationToken token) {
    Wait wait(Wait::Kind::DelayRealtime, std::move(token));
    wait.until_ = Time::RealtimeSinceStartup() + seconds;
    return wait;
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    Wait wait(Wait::Kind::Condition, std::move(token));
    wait.condition_ = std::move(condition);
    return wait;
}

Wait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    Wait wait = WaitUntil(std::move(condition), std::move(token));
    // IsDue compares the predicate's result with this value, so the wait ends on the first false.
    wait.conditionValue_ = false;
    return wait;
}

Wait WaitForFixedUpdate(CancellationToken token) {
    return Wait(Wait::Kind::FixedStep, std::move(token));
}

Wait WaitForLateUpdate(CancellationToken token) {
    return Wait(Wait::Kind::LateUpdate, std::move(token));
}

Wait WaitForEndOfFrame(CancellationToken token) {
    return Wait(Wait::Kind::EndOfFrame, std::move(token));
}

}  // namespace engine
