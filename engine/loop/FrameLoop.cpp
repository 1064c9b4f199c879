/*
 * Advances the engine by whole frames, running the world, hooks, tweens and tasks in a fixed
 * order. RunFrames and RunUntil only repeat Step, and neither waits for real time to pass.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void FrameLoop::Step(float realDeltaTime) {
    TaskScheduler& tasks = TaskScheduler::Current();
    Time::BeginFrame(realDeltaTime);
    while (Time::DueFixedSteps() > 0) {
        Time::BeginFixedStep();
        world_.RunFixedUpdate();
        FixedTick.Raise();
        FixedPhysics.Raise();
        tasks.RunFixedPhase();
        Time::EndFixedStep();
    }
    // Raised after the fixed steps, so code in those still reads the previous frame's touches,
    // buttons and keys.
    Input.Raise();
    world_.RunStartAndUpdate();
    Tick.Raise();
    TweenManager::Current().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    tasks.RunUpdatePhase();
    world_.RunLateUpdate();
    LateTick.Raise();
    tasks.RunLateUpdatePhase();
    Presentation.Raise();
    tasks.RunEndOfFramePhase();
    EndOfFrame.Raise();
    world_.EndFrame(Time::DeltaTime());
    // Reached only when the frame completes; a Step left by an exception is not counted.
    ++framesStepped_;
}

void FrameLoop::RunFrames(int frames, float realDeltaTime) {
    for (int i = 0; i < frames; ++i) {
        Step(realDeltaTime);
    }
}

bool FrameLoop::RunUntil(const std::function<bool()>& predicate, int maxFrames,
                         float realDeltaTime) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) {
            return true;
        }
        Step(realDeltaTime);
    }
    // Checked once more so that a condition met by the last allowed frame still counts.
    return predicate();
}

}  // namespace engine
