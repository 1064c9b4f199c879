#pragma once

#include <functional>

#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

namespace engine::testing {

// Stands in for the frame loop: drives Time and the scheduler one frame at a time, in the
// engine's phase order. The hooks play the part of components (fixed update, update, late
// update, presentation) so tests can see where in the frame something resumes.
class FrameDriver {
public:
    FrameDriver() { ResetAll(); }
    ~FrameDriver() { ResetAll(); }
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    std::function<void()> onFixedUpdate;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    std::function<void()> onPresentation;

    void Step(float realDt = 0.1f) {
        TaskScheduler& scheduler = TaskScheduler::Current();
        Time::BeginFrame(realDt);
        for (int due = Time::DueFixedSteps(); due > 0; --due) {
            Time::BeginFixedStep();
            Call(onFixedUpdate);
            scheduler.RunFixedPhase();
            Time::EndFixedStep();
        }
        Call(onUpdate);
        scheduler.RunUpdatePhase();
        Call(onLateUpdate);
        scheduler.RunLateUpdatePhase();
        Call(onPresentation);
        scheduler.RunEndOfFramePhase();
    }

    void Steps(int frames, float realDt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            Step(realDt);
        }
    }

    // Steps until `done` holds; returns the frame count then, or -1 after `maxFrames`.
    long long StepUntil(const std::function<bool()>& done, int maxFrames, float realDt = 0.1f) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step(realDt);
        }
        return done() ? static_cast<long long>(Time::FrameCount()) : -1;
    }

private:
    static void Call(const std::function<void()>& hook) {
        if (hook) {
            hook();
        }
    }
    static void ResetAll() {
        RoutineRunner::Current().StopAll();
        TaskScheduler::Current().Reset();
        Time::ResetForTests();
    }
};

}  // namespace engine::testing
