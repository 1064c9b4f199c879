#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "ui/core/ArrivalPunch.h"

namespace game::testing {
namespace {

constexpr float kStep = 1.0F / 60.0F;

class ArrivalPunch : public UiFixture {};

// Icons landing one after another on a paused screen: each pop stays within 8 % of the full
// size (a restarted pop never adds to the last), moves on real time, and the button ends at its
// full size half a second after the last one.
TEST_F(ArrivalPunch, PunchesRestartOnRealTimeAndEndAtFullSize) {
    engine::Transform& target = *Make("Target", [](engine::GameObject&) {}).transform();
    engine::Time::SetTimeScale(0.0F);
    float largest = 0.0F;
    float smallest = 2.0F;
    for (int landing = 0; landing < 5; ++landing) {
        PunchOnArrival(target);
        for (int frame = 0; frame < 4; ++frame) {
            scene.Step(kStep);
            largest = std::max(largest, target.LocalScale().x);
            smallest = std::min(smallest, target.LocalScale().x);
        }
    }
    EXPECT_GT(largest, 1.02F) << "it pops while the game is paused";
    EXPECT_LE(largest, 1.08F + 1e-4F);
    EXPECT_GE(smallest, 0.92F - 1e-4F);
    scene.Run(0.5F, kStep);
    engine::Time::SetTimeScale(1.0F);
    EXPECT_NEAR(target.LocalScale().x, 1.0F, 1e-4F);
    EXPECT_NEAR(target.LocalScale().y, 1.0F, 1e-4F);
}

}  // namespace
}  // namespace game::testing
