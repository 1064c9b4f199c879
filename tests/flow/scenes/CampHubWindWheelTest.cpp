#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/flow/scenes/HubStage.h"

// The camp's wind wheel on the shipped camp: its rotor turns on its own, also while the game's
// clock stands still.
namespace game {
namespace {

constexpr float kRotorDegreesPerSecond = 90.0F;

class CampHubWindWheel : public session_test::HubStage {
protected:
    // Degrees the rotor turns about its axle over that many frames.
    float TurnOver(engine::Transform& rotor, int frames) {
        const engine::Quaternion before = rotor.LocalRotation();
        Frames(frames);
        const engine::Quaternion turn = engine::Quaternion::Inverse(before) * rotor.LocalRotation();
        float degrees = 0.0F;
        engine::Vector3 axis;
        turn.ToAngleAxis(degrees, axis);
        EXPECT_NEAR(axis.z, 1.0F, 1e-3F) << "about its axle";
        return degrees;
    }
};

TEST_F(CampHubWindWheel, TheRotorTurnsAQuarterASecondAlsoWhileTheGameClockStandsStill) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* rotor = Named<engine::Transform>("Rotor");
    ASSERT_NE(rotor, nullptr) << "placed on the camp's wind wheel";
    ASSERT_EQ(rotor->Parent()->gameObject()->Name(), "CampWindWheel");

    EXPECT_NEAR(TurnOver(*rotor, 60), kRotorDegreesPerSecond, 1.0F);
    engine::Time::SetTimeScale(0.0F);
    const float stillClock = TurnOver(*rotor, 30);
    engine::Time::SetTimeScale(1.0F);
    EXPECT_NEAR(stillClock, kRotorDegreesPerSecond / 2.0F, 1.0F);
}

}  // namespace
}  // namespace game
