/*
 * Checks that a delayed setter hands its target to the game camera only after its delay, and not
 * at all if the target is destroyed meanwhile. The wait runs as a routine, so the fixture creates
 * a CoroutineRunner first and steps the frame loop to let time pass. A fake camera records what it
 * was told to follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audiofx/camera/CameraTargetSetters.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/time/Time.h"
#include "foundation/frame/CoroutineRunner.h"
#include "support/FakeGameCamera.h"

namespace game {
namespace {

class DelayedCameraTargetSetterTest : public ::testing::Test {
protected:
    DelayedCameraTargetSetterTest() {
        engine::Time::ResetForTests();
        world.CreateGameObject("Runner")->AddComponent<CoroutineRunner>()->Construct();
        camera = world.CreateGameObject("CameraRig")->AddComponent<test_support::FakeGameCamera>();
        target = world.CreateGameObject("Truck")->transform();
        setter = world.CreateGameObject("Setter")->AddComponent<DelayedCameraTargetSetter>();
        setter->followTarget = target;
        setter->followTargetConfig = engine::AssetRef<CameraFollowTargetConfig>(
            "Truck Camera", std::make_shared<CameraFollowTargetConfig>());
        setter->delay = 0.5f;
    }
    // Stops waiting routines while the world is still alive; the members are destroyed only after
    // this body has run.
    ~DelayedCameraTargetSetterTest() override { engine::RoutineRunner::Current().StopAll(); }
    void Run(float seconds) {
        // The small margin keeps accumulated float error from adding a step: 0.3 gives three steps
        // and 0.4 gives four.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) {
            loop.Step(0.1f);
        }
    }

    engine::World world;
    engine::FrameLoop loop{world};
    test_support::FakeGameCamera* camera = nullptr;
    engine::Transform* target = nullptr;
    DelayedCameraTargetSetter* setter = nullptr;
};

TEST_F(DelayedCameraTargetSetterTest, TheCameraFollowsTheTargetOnceTheDelayHasPassed) {
    setter->SetCameraTarget();
    Run(0.3f);
    EXPECT_EQ(camera->followed, nullptr);
    // 0.7 s have now passed in total, beyond the 0.5 s delay.
    Run(0.4f);
    EXPECT_EQ(camera->followed, target);
}

TEST_F(DelayedCameraTargetSetterTest, ATargetGoneBeforeTheDelayEndsMovesNothing) {
    setter->SetCameraTarget();
    target->gameObject()->Destroy();
    // Runs to twice the delay, so the wait has certainly ended with its target gone.
    Run(1.0f);
    EXPECT_EQ(camera->followed, nullptr);
}

}  // namespace
}  // namespace game
