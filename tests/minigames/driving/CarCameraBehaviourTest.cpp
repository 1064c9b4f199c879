/*
 * Places a car and a follow camera in a simulated world, runs one frame, and compares the camera's
 * position with the target worked out by hand. A second test moves the car across a coordinate and
 * watches another object switch on. Both take the car, world and frame stepping from DrivingRig.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/records/CameraFollowTargetConfig.h"
#include "minigames/driving/CarCameraBehaviour.h"
#include "minigames/driving/DisableWhenCarFar.h"
#include "tests/minigames/driving/DrivingRig.h"

namespace game::driving_test {
namespace {

// The expected cameraZ is weight times carZ plus the offset's 1. PartWay gives 0.4 * 2 + 1 = 1.8,
// and a weight of 0 leaves just the 1 wherever the car stands.
struct FollowCase {
    std::string name;
    float weight;
    float carZ;
    float cameraZ;
};

class CarCamera : public ::testing::TestWithParam<FollowCase> {};

// A smoothing that lands on the target in one frame shows the target itself.
TEST_P(CarCamera, FollowsTheCarAlongTheRoadAndOnlyItsWeightAcross) {
    const FollowCase& c = GetParam();
    DrivingRig rig(false);
    rig.MakeCar(0.0f);
    rig.car->transform()->SetPosition({20.0f, 0.0f, c.carZ});
    // The object stays inactive until its fields and joystick are set, so the component does not
    // become active half wired.
    engine::GameObject* object = rig.world.CreateGameObject("CameraRig");
    object->SetActive(false);
    auto* camera = object->AddComponent<CarCameraBehaviour>();
    camera->carMovement = rig.movement;
    camera->positionFocusWeigthZ = c.weight;
    camera->Construct(rig.joystick);
    object->SetActive(true);
    CameraFollowTargetConfig config;
    config.positionOffset = {-9.0f, 10.0f, 1.0f};
    config.positionSmoothing = 1000.0f;
    camera->SetFollowTarget(*rig.car->transform(), &config, false, false, false);
    // Read after the target is set, so the last check covers what the frame itself does to the
    // rotation.
    const engine::Quaternion rotation = camera->transform()->Rotation();

    rig.Frames(1);
    const engine::Vector3 at = camera->transform()->Position();
    // Along the road the car counts in full: 20 - 9 = 11.
    EXPECT_NEAR(at.x, 11.0f, 1e-4f);
    EXPECT_NEAR(at.y, 10.0f, 1e-4f);
    EXPECT_NEAR(at.z, c.cameraZ, 1e-4f);
    EXPECT_EQ(camera->transform()->Rotation(), rotation);
}

INSTANTIATE_TEST_SUITE_P(Weights, CarCamera,
                         ::testing::Values(FollowCase{"PartWay", 0.4f, 2.0f, 1.8f},
                                           FollowCase{"AllTheWay", 1.0f, 2.0f, 3.0f},
                                           FollowCase{"HeldOnTheCentre", 0.0f, -3.0f, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(DisableWhenCarFar, ShowsItsObjectFromTheCoordinateOnAndHidesItBefore) {
    DrivingRig rig;
    rig.MakeCar(0.0f);
    engine::GameObject* shown = rig.world.CreateGameObject("Billboard");
    auto* far = rig.world.CreateGameObject("Switch")->AddComponent<DisableWhenCarFar>();
    far->toDisable = shown->transform();
    far->coordinateToEnable = 50.0f;
    // The limit is inclusive. Going from 49.9 to 50 on the same rig also proves that a hidden
    // object comes back.
    for (const auto& [x, active] : {std::pair{49.9f, false}, std::pair{50.0f, true}}) {
        rig.car->transform()->SetPosition({x, 0.0f, 0.0f});
        rig.Frames(1);
        EXPECT_EQ(shown->ActiveSelf(), active) << x;
    }
}

}  // namespace
}  // namespace game::driving_test
