#pragma once

#include "engine/core/Event.h"
#include "engine/di/TickableManager.h"
#include "engine/loop/FrameLoop.h"

namespace engine {

// Drives one container's kernel from the frame loop: its ticks in the loop's tick hook, late
// ticks in the late hook, fixed ticks in each fixed step, until the hook is destroyed.
// Hooks made earlier run earlier, so the project's hook comes before the scenes'. An
// exception from a tickable is logged and ends that kernel's step for this frame.
class FrameLoopHook {
public:
    FrameLoopHook(FrameLoop& loop, TickableManager& kernel);
    FrameLoopHook(const FrameLoopHook&) = delete;
    FrameLoopHook& operator=(const FrameLoopHook&) = delete;

private:
    ScopedSubscription tick_;
    ScopedSubscription lateTick_;
    ScopedSubscription fixedTick_;
};

}  // namespace engine
