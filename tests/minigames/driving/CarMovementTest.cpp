/*
 * Drives a car through DrivingRig with a fake joystick and checks steering, speed, wall impacts
 * and the single-car role. The steering tests hold or release the stick and compare the steer with
 * worked values. The wall tests put the car near or past an edge and follow the push, the steering
 * lock and the sparks. The role tests cover a second car, a destroyed car and a drive begun before
 * the scene is ready; the last builds its own world so that it can decide when the scene becomes
 * ready.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "minigames/driving/CarEffects.h"
#include "tests/minigames/driving/DrivingRig.h"

namespace game::driving_test {
namespace {

using engine::Vector2;

// The steer settles at the stick times the current speed over the start speed, and the forward
// speed is the curve's speed less twice the steer, but not below 0. In the rising case the speed
// after two seconds is 8 + 0.5 * 2 = 9, so the steer is 0.5 * 9 / 8 = 0.5625 and the forward speed
// 9 - 1.125 = 7.875.
struct SteerCase {
    std::string name;
    engine::AnimationCurve curve;
    float stick;
    float steer;    // after two seconds held
    float forward;  // units per second then
};

class CarSteering : public ::testing::TestWithParam<SteerCase> {};

// Two seconds hold the steer within 1e-3 of where it settles.
TEST_P(CarSteering, AHeldStickSettlesTheSteerAndSlowsTheCarByTwiceIt) {
    const SteerCase& c = GetParam();
    DrivingRig rig;
    rig.MakeCar(0.0f, c.curve);
    rig.movement->roadWidth = 100.0f;  // no edge within reach
    rig.joystick.direction = Vector2(c.stick, 0.0f);
    const float startX = rig.car->transform()->Position().x;
    rig.Seconds(2.0f);

    EXPECT_NEAR(rig.movement->SteerAmount(), c.steer, 1e-3f);
    const float speed = c.curve.Evaluate(rig.movement->ElapsedTime());
    // The tolerance is twice the steer's, since an error in the steer enters the forward speed
    // doubled.
    EXPECT_NEAR(rig.movement->ForwardSpeed(speed), c.forward, 2e-3f);
    // Equality is allowed because two of the cases expect the car to stand still.
    EXPECT_GE(rig.car->transform()->Position().x, startX) << "the car never rolls back";
    // Catches a steer that became infinite or not a number, as a division by a start speed of 0
    // would make it.
    EXPECT_TRUE(std::isfinite(rig.car->transform()->Position().z));
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, CarSteering,
    ::testing::Values(
        SteerCase{"AtTheStartSpeedHalfStickGivesHalfSteer",
                  engine::AnimationCurve({{0.0f, 10.0f, 0.0f, 0.0f}}), 0.5f, 0.5f, 9.0f},
        SteerCase{"SlowerThanTwiceTheSteerTheCarStands",
                  engine::AnimationCurve({{0.0f, 1.5f, 0.0f, 0.0f}}), 1.0f, 1.0f, 0.0f},
        // Faster than at the start the steer grows with the speed and no further: scaling the
        // eased steer itself compounded every frame.
        SteerCase{"FasterTheSteerGrowsWithTheSpeedRatioOnly",
                  engine::AnimationCurve({{0.0f, 8.0f, 0.5f, 0.5f}, {12.0f, 14.0f, 0.5f, 0.5f}}),
                  0.5f, 0.5625f, 7.875f},
        // No start speed: the ratio stays 1 instead of dividing by zero.
        SteerCase{"WithoutAStartSpeedTheRatioIsOne",
                  engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}}), 0.5f, 0.5f, 0.0f}),
    [](const auto& info) { return info.param.name; });

// A plain TEST may share the name CarSteering because the parameterised suite is registered with
// its prefix, as Speeds/CarSteering.
TEST(CarSteering, ReleasedTheSteerDecaysAtTheSensitivityEachFrame) {
    DrivingRig rig;
    rig.MakeCar(10.0f);
    rig.joystick.direction = Vector2(1.0f, 0.0f);
    rig.Frames(20);
    rig.joystick.direction = Vector2();
    for (int frame = 0; frame < 3; ++frame) {
        const float before = rig.movement->SteerAmount();
        rig.Frames(1);
        // Each frame keeps a fixed share of the steer, 1 - 4 * frame time; a frame of 0.02 s would
        // keep 0.92 of it. The decay is proportional, so the expected value is taken afresh from
        // the previous frame.
        EXPECT_NEAR(rig.movement->SteerAmount(), before * (1.0f - kFrame * 4.0f), 1e-5f);
    }
}

// The push points back to the centre and the sparks fly on the side opposite to it: at z = 4 the
// direction is -1 and the left system emits.
struct WallCase {
    std::string name;
    float z;          // where the car stands across the road, centre 0
    float direction;  // of the push
    bool rightSparks;
};

class WallImpact : public ::testing::TestWithParam<WallCase> {};

// The push takes the car 0.8 back over 0.2 s; the steer swings to -0.8 d, then -0.4 d, and
// the controls come back. A second impact during the first does nothing.
TEST_P(WallImpact, TheEdgePushesTheCarBackOnceWithTheSteeringLockedAndSparksAwayFromIt) {
    const WallCase& c = GetParam();
    DrivingRig rig;
    rig.MakeCar(10.0f);
    engine::GameObject& car = *rig.car->gameObject();
    auto* left = rig.world.CreateGameObject("SparksLeft")->AddComponent<engine::ParticleSystem>();
    auto* right = rig.world.CreateGameObject("SparksRight")->AddComponent<engine::ParticleSystem>();
    auto* effects = car.AddComponent<CarEffects>();
    effects->sparksLeftPs = left;
    effects->sparksRightPs = right;
    effects->sparksEmitionAmount = 5;
    effects->Init(*rig.car);
    rig.Frames(1);  // the effects start, and step physics from the next frame
    int smashed = 0;
    rig.movement->OnWallSmashed().Subscribe([&smashed] { ++smashed; });
    rig.car->transform()->SetPosition({0.0f, 0.0f, c.z});

    rig.Frames(1, 0.025f);  // one fixed step: the sparks fly before the push
    ASSERT_EQ(smashed, 1);
    EXPECT_FALSE(rig.movement->controlsEnabled);
    const int flown = (c.rightSparks ? right : left)->ParticleCount();
    // Needed beside the remainder check, which a count of 0 would also pass.
    EXPECT_GT(flown, 0);
    EXPECT_EQ(flown % 5, 0) << "five per physics step";
    EXPECT_EQ((c.rightSparks ? left : right)->ParticleCount(), 0);
    rig.movement->AnimateWallImpact(c.direction);
    EXPECT_EQ(smashed, 1) << "an impact during an impact is ignored";

    // Keeps the steer of largest size with its sign, because the swing has passed its peak by the
    // time the controls return. The count starts at 1 for the frame that began the impact, and the
    // limit of 30 ends the loop if the lock is not released.
    float swing = 0.0f;
    int frames = 1;
    for (; frames < 30 && !rig.movement->controlsEnabled; ++frames) {
        rig.Frames(1, 0.02f);
        if (std::abs(rig.movement->SteerAmount()) > std::abs(swing)) {
            swing = rig.movement->SteerAmount();
        }
    }
    EXPECT_NEAR(swing, -0.8f * c.direction, 0.1f);
    // Compared exactly, so the last tween has to end on its target and the stick must not have
    // eased the steer yet. For the right wall, with d = -1, that is +0.4.
    EXPECT_EQ(rig.movement->SteerAmount(), -0.4f * c.direction);
    // The tolerance accepts 8 to 12 counted frames around the expected 10.
    EXPECT_NEAR(frames * 0.02f, 0.2f, 0.05f) << "the lock lasts the two steering tweens";
    // From z = 4 the car ends near 3.2, and the next check shows that this spot starts no further
    // impact.
    EXPECT_NEAR(rig.car->transform()->Position().z, c.z + 0.8f * c.direction, 0.05f);
    EXPECT_EQ(smashed, 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, WallImpact,
                         ::testing::Values(WallCase{"RightWall", 4.0f, -1.0f, false},
                                           WallCase{"LeftWall", -4.0f, 1.0f, true}),
                         [](const auto& info) { return info.param.name; });

TEST(WallImpact, ACarBeyondTheEdgeWithLockedControlsBouncesOnlyOnceTheyAreBack) {
    DrivingRig rig;
    rig.MakeCar(10.0f);
    rig.movement->controlsEnabled = false;
    int smashed = 0;
    rig.movement->OnWallSmashed().Subscribe([&smashed] { ++smashed; });
    rig.car->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    rig.joystick.direction = Vector2(1.0f, 0.0f);
    rig.Frames(10);
    EXPECT_EQ(smashed, 0);
    EXPECT_EQ(rig.movement->SteerAmount(), 0.0f) << "locked, the stick is not read";

    rig.movement->controlsEnabled = true;
    // One frame is enough, as the car still stands beyond the edge when the controls return.
    rig.Frames(1);
    EXPECT_EQ(smashed, 1);
}

TEST(CarBehaviourRole, ASecondCarLogsAndRemovesItselfAndADestroyedOneLeavesTheRole) {
    DrivingRig rig;
    CarBehaviour& first = rig.MakeCar();
    auto* second = rig.world.CreateGameObject("SecondCar")->AddComponent<CarBehaviour>();
    EXPECT_EQ(CarBehaviour::Instance(), &first);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error,
                                 "CarBehaviour already exists, deleting this component"));
    (void)second;

    first.gameObject()->Destroy();
    // The role is read after a frame has run, which gives the destruction time to take effect.
    rig.Frames(1);
    EXPECT_EQ(CarBehaviour::Instance(), nullptr);
}

// Before the scene is ready a push starts the drive, but the car waits for the scene.
TEST(CarBehaviourRole, APushBeforeTheSceneIsReadyStartsTheDriveAndTheCarWaitsForTheScene) {
    engine::Time::ResetForTests();
    // The services are declared before the world and so are destroyed after it, which keeps the
    // references held by its components valid.
    test_support::FakeSceneService scenes;
    test_support::JoystickInput joystick;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::GameObject* object = world.CreateGameObject("Car");
    object->SetActive(false);
    auto* movement = object->AddComponent<CarMovement>();
    movement->moveSpeedCurve = engine::AnimationCurve({{0.0f, 10.0f, 0.0f, 0.0f}});
    movement->Construct(joystick);
    auto* car = object->AddComponent<CarBehaviour>();
    car->carMovement = movement;
    car->Construct(joystick);
    object->SetActive(true);

    joystick.direction = Vector2(0.2f, 0.0f);
    loop.RunFrames(10, kFrame);
    EXPECT_TRUE(car->DriveStarted());
    // The drive has started, yet ten frames must leave the car exactly where it was.
    EXPECT_EQ(object->transform()->Position().x, 0.0f);

    // The optional delays construction to this point and then keeps the scene ready until the test
    // ends.
    std::optional<test_support::ReadyScene> ready(std::in_place, scenes);
    loop.RunFrames(10, kFrame);
    EXPECT_GT(object->transform()->Position().x, 1.0f);
    // Removes the objects while the ready scene and the services still exist.
    test_support::DestroyAllObjects(world);
}

}  // namespace
}  // namespace game::driving_test
