#include <gtest/gtest.h>

#include <memory>

#include "assets/IAssets.h"
#include "audiofx/camera/CameraBehaviour.h"
#include "audiofx/camera/CameraShakeCreators.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "objectives/PendingObjectivesServices.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"
#include "world/destructibles/Destructable.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// Suites before this one may leave continuations behind; this runs before the session starts.
struct QuietRunner {
    QuietRunner() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Input::ResetForTests();
    }
};

// The camp as shipped, with its camera rig, its shaken camera child, its offset area and its
// pan trigger, and the player from its template standing on a ground.
class CampHubCamera : private QuietRunner, public session_test::Session {
protected:
    void SetUp() override {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        camera = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->Camera(), nullptr);
        child = camera->Camera()->transform();
        engine::GameObject* ground = session->World().CreateGameObject("Ground");
        ground->transform()->SetPosition({0.0F, -0.5F, 0.0F});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200.0F, 1.0F, 200.0F});
        IAssets& assets = Project<IAssets>();
        const auto prefab = assets.LoadUntyped("Character/Player").As<engine::Template>();
        ASSERT_NE(prefab, nullptr);
        player = assets.Instantiate<PlayerBehaviour>(*prefab, engine::Vector3{0.0F, 0.0F, 0.0F});
        ASSERT_NE(player, nullptr);
        Frames(10);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session->StepFrame(kFrame);
        }
    }
    void Stand(const engine::Vector3& at) {
        player->transform()->SetPosition(at);
        Frames(3);
    }

    CameraBehaviour* camera = nullptr;
    engine::Transform* child = nullptr;
    PlayerBehaviour* player = nullptr;
};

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
    actor->SetActive(false);
    actor->SetActive(true);

    DamageArgs hit;
    hit.damage = 50;
    hit.damageTarget = health;
    health->TakeDamage(hit);
    float farthest = 0.0F;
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
    Stand({0.0F, 0.0F, 30.0F});
    EXPECT_EQ(camera->TargetAdditionalPositionOffset(), engine::Vector3::zero);
    EXPECT_EQ(camera->RotationOverride(), engine::Quaternion::identity);
}

TEST_F(CampHubCamera, ThePanTriggerPansOnce) {
    auto* cinematics = dynamic_cast<pending::CinematicsService*>(&Project<ICinematicsService>());
    ASSERT_NE(cinematics, nullptr);
    Stand({0.0F, 0.0F, -12.0F});
    EXPECT_EQ(cinematics->camerasPanned, 1);
    EXPECT_TRUE(cinematics->IgnoreCameraOffsetArea());
    Frames(30);  // past the config's delay
    ASSERT_NE(camera->FollowTarget(), nullptr);
    EXPECT_EQ(camera->FollowTarget()->gameObject()->Name(), "CameraPanTarget");
    Frames(600);
    EXPECT_FALSE(cinematics->IgnoreCameraOffsetArea());
    EXPECT_EQ(camera->FollowTarget(), player->transform()) << "back to the player";

    Stand({0.0F, 0.0F, 0.0F});
    Stand({0.0F, 0.0F, -12.0F});
    EXPECT_EQ(cinematics->camerasPanned, 1);
}

}  // namespace
}  // namespace game
