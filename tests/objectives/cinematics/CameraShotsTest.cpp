/*
 * Tests that camera shots and pans follow the right target, hold for their time and hand the
 * player's input back. A test queues shots or a pan on the cinematics service, then steps the
 * frame loop, 0.02 s a frame, to move the routines on. The fake camera's inRange decides when a
 * shot has arrived, and its followed shows where the service last sent it. Recorded switches of
 * {false, true} mean that input was locked once and released once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/time/Time.h"
#include "foundation/frame/CoroutineRunner.h"
#include "objectives/PendingObjectivesServices.h"
#include "support/FakeGameCamera.h"
#include "support/JoystickInput.h"

namespace game {
namespace {

// Keeps every switch of the player's input, in order.
class SwitchedInput : public test_support::JoystickInput {
public:
    void Toggle(bool value) override { switches.push_back(value); }
    std::vector<bool> switches;
};

// The cinematics stand-in playing the camera's shots on the shared runner, over a game camera
// whose arrival the test decides.
class CameraShotsTest : public ::testing::Test {
protected:
    CameraShotsTest() {
        engine::Time::ResetForTests();
        world.CreateGameObject("Runner")->AddComponent<CoroutineRunner>()->Construct();
        engine::GameObject* rig = world.CreateGameObject("CameraRig");
        // The engine camera sits on a child of the rig, so the depth that a shot's curve applies
        // can be read from the child's local z, apart from the rig itself.
        view = world.CreateGameObject("GameCamera", *rig->transform())->transform();
        view->gameObject()->AddComponent<engine::Camera>();
        camera = rig->AddComponent<test_support::FakeGameCamera>();
        camera->camera = view->gameObject()->GetComponent<engine::Camera>();
    }
    // The routine runner is shared beyond this fixture. Stopping it here, before the members are
    // destroyed, keeps a routine cut short from running on with pointers into a dead world.
    ~CameraShotsTest() override {
        engine::RoutineRunner::Current().StopAll();
        engine::Time::ResetForTests();
    }

    engine::Transform* Target(const char* name) {
        return world.CreateGameObject(name)->transform();
    }
    CameraFollowSequenceElement Shot(engine::Transform* target, float hold = 0.0f) {
        CameraFollowSequenceElement element;
        element.followTarget = target;
        element.holdDuration = hold;
        return element;
    }
    void Frames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) {
            loop.Step(seconds);
        }
    }

    SwitchedInput input;
    // Built from input and therefore declared after it; loop depends on world in the same way.
    pending::CinematicsService cinematics{input};
    engine::World world;
    engine::FrameLoop loop{world};
    engine::Transform* view = nullptr;
    test_support::FakeGameCamera* camera = nullptr;
};

TEST_F(CameraShotsTest, AShotAlreadyInRangeHoldsInTheSameFrame) {
    engine::Transform* first = Target("First");
    engine::Transform* second = Target("Second");
    cinematics.PlayCameraFollowSequence({Shot(first), Shot(second)});
    Frames(1);
    EXPECT_EQ(camera->followed, second) << "both shots ran in one frame";
    EXPECT_EQ(input.switches, (std::vector<bool>{false, true}));
}

TEST_F(CameraShotsTest, AShotWaitsForTheCameraToArriveThenHolds) {
    engine::Transform* first = Target("First");
    engine::Transform* second = Target("Second");
    camera->inRange = false;
    cinematics.PlayCameraFollowSequence({Shot(first, 0.1f), Shot(second)});
    Frames(5);
    EXPECT_EQ(camera->followed, first);
    camera->inRange = true;
    // Two frames make 0.04 s of the 0.1 s hold, so the first shot is still followed; the ten after
    // them bring it to 0.24 s and the second shot takes over.
    Frames(2);
    EXPECT_EQ(camera->followed, first) << "holding";
    Frames(10);
    EXPECT_EQ(camera->followed, second);
    EXPECT_EQ(input.switches, (std::vector<bool>{false, true}));
}

TEST_F(CameraShotsTest, AnEmptySequenceEndsAtOnce) {
    cinematics.PlayCameraFollowSequence({});
    Frames(1);
    EXPECT_EQ(input.switches, (std::vector<bool>{false, true}));
}

TEST_F(CameraShotsTest, TheDepthCurveMovesTheCameraChildAndEndsAtZero) {
    CameraFollowSequenceElement shot = Shot(Target("Boss"), 1.0f);
    // The curve stays at 2 for 0.1 s, while the shot holds for 1 s. After 0.04 s the depth is 2;
    // after 0.24 s the curve has run out and the depth is back at 0, although the hold goes on.
    shot.curve = engine::AnimationCurve({{0.0f, 2.0f, 0.0f, 0.0f}, {0.1f, 2.0f, 0.0f, 0.0f}});
    cinematics.PlayCameraFollowSequence({shot});
    Frames(2);
    EXPECT_FLOAT_EQ(view->LocalPosition().z, 2.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(view->LocalPosition().z, 0.0f);
}

TEST_F(CameraShotsTest, APanIgnoresOffsetAreasRefusesASecondAndReturnsToWhatItFollowed) {
    engine::Transform* player = Target("Player");
    const CameraFollowTargetConfig playerConfig;
    camera->SetFollowTarget(*player, &playerConfig, false, false, false);
    CameraFollowTargetConfig pan;
    pan.targetReachedHoldDuration = 0.1f;

    cinematics.PlayCameraPan(camera, *Target("Gate"), pan);
    // Refused while the first pan runs: the count stays at 1 and the camera goes to the gate.
    cinematics.PlayCameraPan(camera, *Target("Other"), pan);
    EXPECT_EQ(cinematics.camerasPanned, 1);
    EXPECT_TRUE(cinematics.IgnoreCameraOffsetArea());
    Frames(2);
    EXPECT_EQ(camera->followed->gameObject()->Name(), "Gate");

    Frames(10);
    EXPECT_FALSE(cinematics.IgnoreCameraOffsetArea());
    EXPECT_EQ(camera->followed, player);
    EXPECT_EQ(input.switches, (std::vector<bool>{false, true}));

    pan.forceNotIgnoreOffsetArea = true;
    cinematics.PlayCameraPan(camera, *Target("Again"), pan);
    EXPECT_EQ(cinematics.camerasPanned, 2);
    EXPECT_FALSE(cinematics.IgnoreCameraOffsetArea());
}

}  // namespace
}  // namespace game
