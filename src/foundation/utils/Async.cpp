/*
 * Forwards free functions to the registered coroutine runner. Those that start something go
 * through OnRunner, which looks the runner up on each call and so follows a runner that is
 * registered or removed later. Stop does its own lookup, as it has no handle to return.
 */
#include "foundation/utils/Async.h"

#include "foundation/frame/CoroutineRunner.h"

namespace game::Async {
namespace {

// Calls start with the runner and passes its handle back. The lambdas given here may capture their
// caller's parameters by reference, because start is called before this returns and is not stored.
template <typename F>
engine::RoutineHandle OnRunner(F&& start) {
    ICoroutineRunner* runner = CoroutineRunner::Registered();
    if (runner == nullptr) {
        // start is not called in this case, so the routine or callback is dropped with its
        // caller's parameters and onComplete never runs.
        return {};
    }
    return start(*runner);
}

}  // namespace

engine::RoutineHandle Start(engine::Routine routine, bool canBeStopped) {
    return OnRunner([&](ICoroutineRunner& runner) {
        // The routine is moved on, so the runner's side owns it and nothing depends on this call's
        // parameter afterwards.
        return runner.StartCoroutine(std::move(routine), canBeStopped);
    });
}

void Stop(const engine::RoutineHandle& routine) {
    if (ICoroutineRunner* runner = CoroutineRunner::Registered()) {
        runner->Stop(routine);
    }
}

engine::RoutineHandle SkipFrame(std::function<void()> onComplete) {
    return OnRunner(
        [&](ICoroutineRunner& runner) { return runner.SkipFrame(std::move(onComplete)); });
}

engine::RoutineHandle SkipFixedStep(std::function<void()> onComplete) {
    return OnRunner(
        [&](ICoroutineRunner& runner) { return runner.SkipFixedFrame(std::move(onComplete)); });
}

engine::RoutineHandle Delay(float duration, std::function<void()> onComplete) {
    return OnRunner(
        [&](ICoroutineRunner& runner) { return runner.Delay(duration, std::move(onComplete)); });
}

engine::RoutineHandle DelayScaled(float duration, std::function<void()> onComplete) {
    return OnRunner([&](ICoroutineRunner& runner) {
        return runner.DelayScaled(duration, std::move(onComplete));
    });
}

engine::RoutineHandle WaitUntil(std::function<bool()> condition, std::function<void()> onComplete) {
    return OnRunner([&](ICoroutineRunner& runner) {
        return runner.WaitUntil(std::move(condition), std::move(onComplete));
    });
}

}  // namespace game::Async
