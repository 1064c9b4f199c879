#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/World.h"

namespace engine {

// The headless stepper. Step(realDt) runs one frame in this order:
//
//   1. Time::BeginFrame(realDt)
//   2. each due fixed step (scaled accumulator; none at time scale 0):
//        component FixedUpdate, hook FixedTick (DI fixed ticks), hook FixedPhysics (the
//        physics step, then trigger and collision callbacks), task fixed phase (routines
//        waiting for the fixed step)
//   3. hook Input
//   4. Start for components enabled since the last frame, then component Update
//   5. hook Tick (DI ticks: project, then scenes), then tweens step
//   6. task update phase (posted work, continuations, routine steps)
//   7. component LateUpdate, hook LateTick (camera, scroll lists, layout),
//      task late-update phase
//   8. hook Presentation (records read back by tests and a renderer)
//   9. task end-of-frame phase (end-of-frame waits), hook EndOfFrame
//  10. delayed destroys that are due; memory of destroyed objects is freed
//
// Hooks are Events: handlers run in subscription order, and Unsubscribe(id) removes one.
// An exception from a hook handler reaches the caller of Step; one from a component's
// per-frame method is logged and the frame goes on.
class FrameLoop {
public:
    explicit FrameLoop(World& world) : world_(world) {}
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    World& GetWorld() const { return world_; }

    void Step(float realDeltaTime);
    void RunFrames(int frames, float realDeltaTime);
    // Steps until the predicate holds (checked before each frame) or maxFrames have run.
    // Returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, float realDeltaTime);

    std::int64_t FramesStepped() const { return framesStepped_; }

    Event<> FixedTick;
    // After every fixed tick, so the physics step sees what the fixed ticks moved.
    Event<> FixedPhysics;
    Event<> Input;
    Event<> Tick;
    Event<> LateTick;
    Event<> Presentation;
    Event<> EndOfFrame;

private:
    World& world_;
    std::int64_t framesStepped_ = 0;
};

}  // namespace engine
