#pragma once

#include <gtest/gtest.h>

#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace game::curtains_test {

// A world stepped by the frame loop, with a clean clock, scheduler and tween set per test.
class CurtainFixture : public ::testing::Test {
protected:
    CurtainFixture() { engine::Time::ResetForTests(); }
    ~CurtainFixture() override {
        engine::TweenManager::Current().KillAll();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // Frames of `frameSeconds` real time until `seconds` have passed.
    void Run(float seconds, float frameSeconds = 0.05F) {
        const int frames = static_cast<int>(seconds / frameSeconds + 0.5F);
        loop.RunFrames(frames, frameSeconds);
    }

    engine::World world;
    engine::FrameLoop loop{world};
    engine::DiContainer container{world};
};

}  // namespace game::curtains_test
