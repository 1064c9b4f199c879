/*
 * Checks the shake service together with the components that feed and drive it. Requests come from
 * direct calls, a timed creator, a death or an animation event, and become commands in the
 * service's builder. The executor on the camera child advances them each frame and moves that
 * child, so without an executor the commands wait. Most tests read the number of active commands
 * as the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "audiofx/camera/CameraShakeCreators.h"
#include "audiofx/camera/ShakeHandlerExecutor.h"
#include "audiofx/camera/ShakeHandlerService.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "player/behaviour/AnimationEvents.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "support/FakeSceneService.h"
#include "world/destructibles/Destructable.h"

namespace game {
namespace {

using engine::Vector3;

std::shared_ptr<const CameraShakeConfig> Config() {
    return std::make_shared<const CameraShakeConfig>();
}

// A player at the origin, the shaken camera child at (0, 0, -10) under its rig, and the
// run's shake service driven by the child's executor.
class ShakeHandlerServiceTest : public ::testing::Test {
protected:
    // The player is put into its scene role by hand, as the service measures distance from there.
    // The camera child gets its rest position before the executor is constructed.
    ShakeHandlerServiceTest() {
        engine::Time::ResetForTests();
        engine::Random::InitState(3);
        auto* player = world.CreateGameObject("Player")->AddComponent<PlayerBehaviour>();
        SceneInstance<PlayerBehaviour>::Set(player);
        engine::GameObject* rig = world.CreateGameObject("Rig");
        camera = world.CreateGameObject("Camera", *rig->transform())->transform();
        camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera->gameObject()->AddComponent<ShakeHandlerExecutor>()->Construct(service);
    }
    ~ShakeHandlerServiceTest() override { engine::Time::ResetForTests(); }

    void Frames(int count, float seconds = 0.01f) {
        for (int i = 0; i < count; ++i) {
            loop.Step(seconds);
        }
    }
    int Running() const { return service.Builder().ActiveCount(); }

    engine::LogCapture log;
    // Declared before the world, so the service outlives the components that were given a
    // reference to it.
    ShakeHandlerService service;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::Transform* camera = nullptr;
};

// The strength is scaled by the distance from the player, limited to 1. At distance 0 the boost is
// 0, and the command is still added; {3, 0, 4} is 5 away but gets no more than the full 0.1.
TEST_F(ShakeHandlerServiceTest, TheDistanceFromThePlayerBoostsTheStrengthUpToFullAtOne) {
    const auto config = Config();
    struct Case {
        Vector3 position;
        float boost;
    };
    for (const Case& c : {Case{{0.0f, 0.0f, 0.0f}, 0.0f}, Case{{0.0f, 0.0f, 1.0f}, 1.0f},
                          Case{{3.0f, 0.0f, 4.0f}, 1.0f}}) {
        service.Shake(config.get(), c.position, nullptr);
        // The newest command is the last one. No frame runs in this loop, so earlier commands stay
        // and the index grows with each case.
        const ShakeCommand& added = service.Builder().Command(Running() - 1);
        EXPECT_NEAR(added.StrengthVector().x, 0.1f * c.boost, 1e-6f) << c.position.z;
    }
}

TEST_F(ShakeHandlerServiceTest, NoPlayerNoConfigOrAnUnusableConfigShakesNothing) {
    auto noDuration = std::make_shared<CameraShakeConfig>();
    noDuration->name = "CameraShake_Broken";
    noDuration->duration = 0.0f;
    auto noVibration = std::make_shared<CameraShakeConfig>();
    noVibration->name = "CameraShake_Still";
    noVibration->vibration = 0;

    // The player is still registered here, so the missing config is the only reason for refusal.
    service.Shake(nullptr, Vector3{1.0f, 0.0f, 0.0f}, nullptr);
    service.Shake(noDuration.get(), 2.0f, nullptr);
    service.Shake(noVibration.get(), 2.0f, nullptr);
    // NaN fails ordinary comparisons, so a plain range check could let it through into the
    // offsets.
    service.Shake(Config().get(), std::nanf(""), nullptr);
    // The player is removed only for the last call, which passes a position and so needs a player
    // to measure from.
    SceneInstance<PlayerBehaviour>::Clear(PlayerBehaviour::Instance());
    service.Shake(Config().get(), Vector3{1.0f, 0.0f, 0.0f}, nullptr);

    EXPECT_EQ(Running(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CameraShake_Broken"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CameraShake_Still"));
}

TEST_F(ShakeHandlerServiceTest, TheCameraChildShakesAndComesBackToRest) {
    // The temporary config is released at the end of this statement, before any frame runs, so the
    // shake has to play without it.
    service.Shake(Config().get(), 2.0f, nullptr);
    // Five frames at 60 per second are about 0.083 s, still within the shake. The 200 frames that
    // follow add 2 s, enough for it to end and for the camera to ease back.
    Frames(5, 1.0f / 60.0f);
    EXPECT_NE(camera->LocalPosition(), Vector3(0.0f, 0.0f, -10.0f));
    Frames(200);
    EXPECT_EQ(Running(), 0);
    EXPECT_LT(Vector3::Distance(camera->LocalPosition(), {0.0f, 0.0f, -10.0f}), 1e-3f);
}

// The share is 5 * 0.1 s = 0.5, so x goes half the way from 2 to the rest position at 0. This
// easing happens with no shake running.
TEST_F(ShakeHandlerServiceTest, TheTransformEasesByFiveTimesTheFrameTime) {
    camera->SetLocalPosition({2.0f, 0.0f, -10.0f});
    Frames(1, 0.1f);
    EXPECT_NEAR(camera->LocalPosition().x, 1.0f, 1e-5f);
}

// The shaken transform is held weakly: a shake asked for between scenes waits for the next.
TEST_F(ShakeHandlerServiceTest, AfterItsSceneEndsAShakeWaitsForTheNextExecutor) {
    camera->gameObject()->Destroy();
    Frames(1);
    service.Shake(Config().get(), 2.0f, nullptr);
    Frames(30);
    // Thirty frames passed, but nothing drove the service, so the shake has not advanced. The same
    // thirty frames with a new executor finish it.
    EXPECT_EQ(Running(), 1);

    engine::GameObject* next = world.CreateGameObject("NextCamera");
    next->AddComponent<ShakeHandlerExecutor>()->Construct(service);
    Frames(30);
    EXPECT_EQ(Running(), 0);
}

TEST_F(ShakeHandlerServiceTest, TheTimedCreatorFiresOnePerFrameRearmsAndEndsItsShakesWhenDisabled) {
    const auto config = Config();
    engine::GameObject* object = world.CreateGameObject("Creator");
    object->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    auto* creator = object->AddComponent<CameraShakeCommandCreator>();
    creator->shakeRequests = {{0.05f, engine::AssetRef<CameraShakeConfig>("late", config)},
                              {0.0f, engine::AssetRef<CameraShakeConfig>("a", config)},
                              {0.0f, engine::AssetRef<CameraShakeConfig>("b", config)}};
    creator->Construct(service);
    // Switching off and on enables the creator once more, now with its requests and service in
    // place.
    object->SetActive(false);
    object->SetActive(true);

    // Both requests with no delay are due at once, but one fires per frame. The late one stands
    // first in the list and must not hold them up; after three frames only 0.03 s of its 0.05 s
    // have passed.
    Frames(1);
    EXPECT_EQ(Running(), 1);
    Frames(1);
    EXPECT_EQ(Running(), 2);
    Frames(1);
    EXPECT_EQ(Running(), 2) << "the late one waits for its delay";

    creator->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Running(), 0) << "disabling the activator ends its shakes";

    creator->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Running(), 2) << "enabling re-arms every request";
}

TEST_F(ShakeHandlerServiceTest, ADeathShakesTheCameraWithoutActivator) {
    engine::GameObject* actor = world.CreateGameObject("Actor");
    actor->transform()->SetPosition({0.0f, 0.0f, 4.0f});
    auto* health =
        world.CreateGameObject("Body", *actor->transform())->AddComponent<Destructable>();
    health->InitHealth(10);
    auto* onDeath = actor->AddComponent<CameraShakeOnDeath>();
    onDeath->config = engine::AssetRef<CameraShakeConfig>("death", Config());
    onDeath->Construct(service);
    actor->SetActive(false);
    actor->SetActive(true);

    DamageArgs hit;
    // 100 damage against 10 health makes sure that this single hit kills.
    hit.damage = 100;
    hit.damageTarget = health;
    health->TakeDamage(hit);
    EXPECT_EQ(Running(), 1);
}

TEST_F(ShakeHandlerServiceTest, OnlyTheShakeEventShakes) {
    test_support::FakeSceneService scenes;
    engine::GameObject* model = world.CreateGameObject("Model");
    auto* events = model->AddComponent<AnimationEvents>();
    auto* creator = model->AddComponent<ShakeAnimationEventCreator>();
    creator->config = engine::AssetRef<CameraShakeConfig>("hit", Config());
    creator->Construct(service, scenes);

    events->OnEvent.Raise("BulletShoot");
    // The event name is matched with its case, so the lower-case form is ignored.
    events->OnEvent.Raise("shake");
    EXPECT_EQ(Running(), 0);
    events->OnEvent.Raise("Shake");
    EXPECT_EQ(Running(), 1);

    scenes.OnSceneChangeStarted().Raise();
    events->OnEvent.Raise("Shake");
    // No frame has run, so the first shake is still active; a count of 1 means that the second
    // event added nothing.
    EXPECT_EQ(Running(), 1) << "a scene change ends the subscriptions";
}

}  // namespace
}  // namespace game
