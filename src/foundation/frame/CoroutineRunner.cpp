/*
 * Starts routines tied to this component and records each one, so that the stoppable ones can be
 * ended together. The timing helpers go through WaitThen, which wraps a wait and a callback in
 * WaitRoutine and starts it as stoppable. Tick drops the records whose handle has become empty.
 * Construct makes the instance reachable through Registered.
 */
#include "foundation/frame/CoroutineRunner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace game {
namespace {

engine::Ref<CoroutineRunner>& RegisteredRunner() {
    // A function-local static is created on first use, so it does not depend on the initialization
    // order of other globals.
    static engine::Ref<CoroutineRunner> runner;
    return runner;
}

}  // namespace

CoroutineRunner* CoroutineRunner::Registered() {
    return RegisteredRunner().Get();
}

void CoroutineRunner::Awake() {
    GetWorld().DontDestroyOnLoad(*gameObject());
}

void CoroutineRunner::Construct() {
    // A runner constructed later replaces the earlier one here.
    RegisteredRunner() = engine::Ref<CoroutineRunner>(this);
}

bool CoroutineRunner::IsValid() const {
    return !Destroyed() && gameObject() != nullptr && !gameObject()->Destroyed();
}

engine::RoutineHandle CoroutineRunner::StartCoroutine(engine::Routine routine, bool canBeStopped) {
    engine::RoutineHandle handle =
        engine::RoutineRunner::Current().Start(std::move(routine), Watch(), this);
    // A start that gives an empty handle is recorded as well; the next Tick removes it.
    runningCoroutines_.push_back({handle, !handle.Empty(), canBeStopped});
    return handle;
}

void CoroutineRunner::Stop(const engine::RoutineHandle& routine) {
    if (IsValid()) {
        engine::RoutineRunner::Current().Stop(routine);
    }
}

void CoroutineRunner::KillRunningCoroutines() {
    if (!IsValid()) {
        return;
    }
    // Walking backwards means an erase shifts only records already visited. Going upwards, erasing
    // index 1 would move record 2 into its place and the next step would skip it.
    for (int i = static_cast<int>(runningCoroutines_.size()) - 1; i >= 0; --i) {
        const RunningCoroutine& record = runningCoroutines_[i];
        if (!record.CanBeStopped) {
            continue;
        }
        if (record.HasHandle) {
            // The record is a reference into the vector, so it must be used before the erase
            // below.
            engine::RoutineRunner::Current().Stop(record.Coroutine);
        }
        runningCoroutines_.erase(runningCoroutines_.begin() + i);
    }
}

void CoroutineRunner::Tick() {
    // One pass, so a long run's clean-up costs what the live records cost.
    std::erase_if(runningCoroutines_, [](const RunningCoroutine& record) {
        return !record.HasHandle || record.Coroutine.Empty();
    });
}

engine::Routine CoroutineRunner::WaitRoutine(engine::Wait wait, std::function<void()> onComplete) {
    if (!IsValid()) {
        co_return;
    }
    co_yield wait;
    if (onComplete) {
        onComplete();
    }
}

engine::RoutineHandle CoroutineRunner::WaitThen(engine::Wait wait,
                                                std::function<void()> onComplete) {
    // An invalid runner returns an empty handle, and onComplete is never called.
    if (!IsValid()) {
        return {};
    }
    return StartCoroutine(WaitRoutine(std::move(wait), std::move(onComplete)), true);
}

engine::RoutineHandle CoroutineRunner::Delay(float duration, std::function<void()> onComplete) {
    // Counts real time, so it goes on while the time scale is 0, unlike DelayScaled.
    return WaitThen(engine::DelayRealtime(duration), std::move(onComplete));
}

engine::RoutineHandle CoroutineRunner::DelayScaled(float duration,
                                                   std::function<void()> onComplete) {
    return WaitThen(engine::Delay(duration), std::move(onComplete));
}

engine::RoutineHandle CoroutineRunner::SkipFrame(std::function<void()> onComplete) {
    return WaitThen(engine::WaitForEndOfFrame(), std::move(onComplete));
}

engine::RoutineHandle CoroutineRunner::SkipFixedFrame(std::function<void()> onComplete) {
    return WaitThen(engine::WaitForFixedUpdate(), std::move(onComplete));
}

engine::RoutineHandle CoroutineRunner::WaitUntil(std::function<bool()> condition,
                                                 std::function<void()> onComplete) {
    // The condition is kept by the wait, so whatever it captures must stay valid until the routine
    // ends.
    return WaitThen(engine::WaitUntil(std::move(condition)), std::move(onComplete));
}

}  // namespace game
