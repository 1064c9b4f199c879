/*
 * Steps a small world frame by frame to check that a camera shake is added on top of other motion
 * and leaves nothing behind. Shake starts a play, StepWorld advances it, and the shaker reports
 * its current offset, the number of running plays and a list of those played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/camera/CameraShaker.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/support/WorldFrames.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A shaken camera at (0, 2, -5) whose own writer puts it a unit further up every frame.
class CameraShakerTest : public ::testing::Test {
protected:
    CameraShakerTest() {
        // The clock and the random generator are global, so both are put in a known state before
        // the shaker is made, and the run repeats exactly.
        Time::ResetForTests();
        Random::InitState(5);
        camera = world.CreateGameObject("Camera")->transform();
        camera->SetLocalPosition({0.0f, 2.0f, -5.0f});
        shaker = camera->gameObject()->AddComponent<CameraShaker>();
    }
    ~CameraShakerTest() override { Time::ResetForTests(); }

    World world;
    Transform* camera = nullptr;
    CameraShaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, APlaySwingsTheCameraOnTopOfItsOtherMotionAndSettlesWhenItEnds) {
    ASSERT_TRUE(shaker->Shake(CameraShakePreset{0.5f, 3.0f, 0.5f}, "Hit"));
    float widest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        // This adds to whatever position the last frame left, so a shaker that restored a
        // remembered position would wipe out the motion.
        camera->SetLocalPosition(camera->LocalPosition() + Vector3(0.0f, 1.0f, 0.0f));
        test_support::StepWorld(world, kFrame);
        widest = std::max(widest, shaker->AppliedOffset().Magnitude());
    }
    EXPECT_GT(widest, 0.1f);
    EXPECT_LE(widest, 0.5f);
    // Twenty frames are about 0.33 s, inside the 0.5 s play. Thirty more make about 0.83 s, well
    // past its end.
    for (int frame = 0; frame < 30; ++frame) {
        test_support::StepWorld(world, kFrame);
    }
    EXPECT_EQ(shaker->RunningCount(), 0);
    EXPECT_EQ(shaker->AppliedOffset(), Vector3::zero);
    // 2 at the start plus 20 frames of one unit; any shake left in the position would show here.
    EXPECT_NEAR(camera->LocalPosition().y, 22.0f, 1e-4f) << "the other writer's motion stays";
    EXPECT_NEAR(camera->LocalPosition().z, -5.0f, 1e-4f);
    // The finished play stays listed even though none is running.
    ASSERT_EQ(shaker->Plays().size(), 1u);
    EXPECT_EQ(shaker->Plays().front().preset, "Hit");
}

TEST_F(CameraShakerTest, APresetWithoutDurationOrWithNonFiniteValuesPlaysNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const CameraShakePreset& preset :
         {CameraShakePreset{0.5f, 3.0f, 0.0f}, CameraShakePreset{nan, 3.0f, 0.5f},
          CameraShakePreset{0.5f, std::numeric_limits<float>::infinity(), 0.5f}}) {
        EXPECT_FALSE(shaker->Shake(preset, "Broken"));
    }
    EXPECT_TRUE(shaker->Plays().empty());
    EXPECT_EQ(shaker->RunningCount(), 0);
}

}  // namespace
}  // namespace engine
