#pragma once

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"

namespace engine {

// A fresh manager made current for each test; time is stepped by hand.
class TweenTestBase : public ::testing::Test {
protected:
    TweenTestBase() : previous_(TweenManager::SetCurrent(&tweens)) {}
    ~TweenTestBase() override { TweenManager::SetCurrent(previous_); }

    // Scaled and unscaled time both advance by dt.
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) {
            tweens.Update(dt, dt);
        }
    }
    Tween FloatTween(float& value, float end, float duration) {
        return tweens.To<float>([&value] { return value; }, [&value](const float& v) { value = v; },
                                end, duration);
    }

    TweenManager tweens;

private:
    TweenManager* previous_;
};

}  // namespace engine
