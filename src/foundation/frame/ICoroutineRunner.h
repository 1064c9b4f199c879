#pragma once

#include <functional>

#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

// The one persistent host of timed routines. An empty handle means nothing was started.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;

    virtual void Stop(const engine::RoutineHandle& routine) = 0;
    // Stops every routine that a scene change may stop.
    virtual void KillRunningCoroutines() = 0;
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine, bool canBeStopped) = 0;
    // Stoppable routines that call onComplete (may be empty) after their wait.
    virtual engine::RoutineHandle Delay(float duration, std::function<void()> onComplete) = 0;
    virtual engine::RoutineHandle DelayScaled(float duration, std::function<void()> onComplete) = 0;
    virtual engine::RoutineHandle SkipFrame(std::function<void()> onComplete) = 0;
    virtual engine::RoutineHandle SkipFixedFrame(std::function<void()> onComplete) = 0;
    virtual bool IsValid() const = 0;
    virtual engine::RoutineHandle WaitUntil(std::function<bool()> condition,
                                            std::function<void()> onComplete) = 0;
};

}  // namespace game
