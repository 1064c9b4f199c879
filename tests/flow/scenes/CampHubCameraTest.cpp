/*
 * Boots a session into the camp and checks how the live camera reacts to three things: a death
 * nearby, an offset area and a pan trigger. The fixture reaches the harvesting state, then keeps
 * the camera behaviour and the transform of its camera, so the tests can tell movement of the rig
 * from movement of the child. Each test moves the player or damages an actor, advances frames and
 * reads the camera's state back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "assets/IAssets.h"
#include "audiofx/camera/CameraBehaviour.h"
#include "audiofx/camera/CameraShakeCreators.h"
#include "engine/input/Input.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/destructibles/Destructable.h"

namespace game {
namespace {

// The camp as shipped, with its camera rig, its shaken camera child, its offset area and its
// pan trigger, and the player from its template standing on a ground.
class CampHubCamera : public session_test::HubStage {
protected:
    // The player's save has to be stored before the session starts. A failed assertion here keeps
    // the test body from running, so the tests use camera and child without checking them again.
    void SetUp() override {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        // The cast yields null when the instance is missing or is another implementation, which
        // the next assertion catches.
        camera = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->Camera(), nullptr);
        child = camera->Camera()->transform();
        PlacePlayer({0.0F, 0.0F, 0.0F});
    }

    CameraBehaviour* camera = nullptr;
    engine::Transform* child = nullptr;
};

// Positions are compared in local space, so the rig following the player doesn't count as shaking.
TEST_F(CampHubCamera, AnActorsDeathShakesTheCameraChildWhichComesBackToRest) {
    const engine::Vector3 rest = child->LocalPosition();
    engine::GameObject* actor = session->World().CreateGameObject("TestZombie");
    actor->transform()->SetPosition({4.0F, 0.0F, 4.0F});
    auto* health = actor->AddComponent<Destructable>();
    health->InitHealth(5);
    auto* shake = actor->AddComponent<CameraShakeOnDeath>();
    shake->config = engine::AssetRef<CameraShakeConfig>(
        "CameraShake_Death", Project<IAssets>().Load<const CameraShakeConfig>("CameraShake_Death"));
    ASSERT_NE(shake->config.Get(), nullptr);
    shake->Construct(Project<IShakeHandlerService>());
    // Switching the actor off and on comes after the config and the handler are set, so the
    // component is enabled again with both in place.
    actor->SetActive(false);
    actor->SetActive(true);

    DamageArgs hit;
    // 50 damage against 5 health kills in one hit.
    hit.damage = 50;
    hit.damageTarget = health;
    health->TakeDamage(hit);
    float farthest = 0.0F;
    // A shake swings around its rest position, so one sample could land close to it; the largest
    // distance over 12 single frames is kept instead.
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        farthest = std::max(farthest, engine::Vector3::Distance(child->LocalPosition(), rest));
    }
    EXPECT_GT(farthest, 1e-4F);
    Frames(120);
    EXPECT_LT(engine::Vector3::Distance(child->LocalPosition(), rest), 1e-4F);
}

TEST_F(CampHubCamera, TheOffsetAreaShiftsTheCameraWhileThePlayerStandsInIt) {
    EXPECT_EQ(camera->TargetAdditionalPositionOffset(), engine::Vector3::zero);
    Stand({0.0F, 0.0F, 12.0F});
    EXPECT_EQ(camera->TargetAdditionalPositionOffset(), engine::Vector3(0.0F, 3.0F, -2.0F));
    EXPECT_NE(camera->RotationOverride(), engine::Quaternion::identity);
    // z = 30 lies beyond the area that z = 12 was inside, so both the offset and the rotation must
    // be reset.
    Stand({0.0F, 0.0F, 30.0F});
    EXPECT_EQ(camera->TargetAdditionalPositionOffset(), engine::Vector3::zero);
    EXPECT_EQ(camera->RotationOverride(), engine::Quaternion::identity);
}

TEST_F(CampHubCamera, ThePanTriggerPansOnce) {
    ICinematicsService& cinematics = Project<ICinematicsService>();
    // Declared before the subscription, whose callback holds a reference to it, so the counter
    // outlives the callback.
    int pans = 0;
    const engine::ScopedSubscription focused(cinematics.OnCameraFocusObjectiveStart(),
                                             [&](engine::Transform&) { ++pans; });
    Stand({0.0F, 0.0F, -12.0F});
    Frames(30);  // past the config's delay
    EXPECT_EQ(pans, 1);
    EXPECT_TRUE(cinematics.IsCameraPanning());
    EXPECT_TRUE(cinematics.IgnoreCameraOffsetArea());
    ASSERT_NE(camera->FollowTarget(), nullptr);
    EXPECT_EQ(camera->FollowTarget()->gameObject()->Name(), "CameraPanTarget");
    Frames(600);
    EXPECT_FALSE(cinematics.IsCameraPanning());
    EXPECT_FALSE(cinematics.IgnoreCameraOffsetArea());
    EXPECT_EQ(camera->FollowTarget(), player->transform()) << "back to the player";

    // Leaving and entering again would raise the count to 2 if the trigger could fire twice; the
    // subscription is still listening.
    Stand({0.0F, 0.0F, 0.0F});
    Stand({0.0F, 0.0F, -12.0F});
    Frames(30);
    EXPECT_EQ(pans, 1);
}

}  // namespace
}  // namespace game
