#pragma once

#include <functional>

#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

// Shortcuts onto the persistent routine runner for code that holds no runner of its own.
// Before a runner is registered (or after it is gone) each starts nothing and returns an
// empty handle.
namespace game::Async {

engine::RoutineHandle Start(engine::Routine routine, bool canBeStopped = true);
void Stop(const engine::RoutineHandle& routine);
// onComplete runs at the end of the next frame.
engine::RoutineHandle SkipFrame(std::function<void()> onComplete);
// onComplete runs after the next fixed step.
engine::RoutineHandle SkipFixedStep(std::function<void()> onComplete);
// Real seconds, unaffected by the time scale.
engine::RoutineHandle Delay(float duration, std::function<void()> onComplete);
// Game seconds.
engine::RoutineHandle DelayScaled(float duration, std::function<void()> onComplete);
engine::RoutineHandle WaitUntil(std::function<bool()> condition, std::function<void()> onComplete);

}  // namespace game::Async
