#include <gtest/gtest.h>

#include "audiofx/vfx/DeathSplashVfx.h"
#include "audiofx/vfx/ParticleHandler.h"
#include "audiofx/vfx/PlayingEffect.h"
#include "audiofx/vfx/PoolableVfx.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/time/Time.h"
#include "foundation/frame/CoroutineRunner.h"
#include "tests/audiofx/vfx/EffectTestSupport.h"

namespace game {
namespace {

class PooledEffectsTest : public ::testing::Test {
protected:
    PooledEffectsTest() {
        engine::Time::ResetForTests();
        auto* runner = world.CreateGameObject("Runner")->AddComponent<CoroutineRunner>();
        runner->Construct();
        world.CreateGameObject("Handler")->AddComponent<ParticleHandler>();
        world.CreateGameObject("EffectPool")->AddComponent<vfx_test::TestEffectPool>();
    }
    ~PooledEffectsTest() override {
        engine::RoutineRunner::Current().StopAll();
        engine::Time::ResetForTests();
    }
    DeathSplashVfx* MakeSplash(float delayOfPooling) {
        auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject("Splash");
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->SetMain(vfx_test::ShortBurst(true));
        auto* splash = object->AddComponent<DeathSplashVfx>();
        splash->deathSplashEffect = system;
        splash->delayOfPooling = delayOfPooling;
        splash->Construct();
        splash->OnFinish.Subscribe([this](DeathSplashVfx&) { finishedAt.push_back(elapsed); });
        return splash;
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            loop.Step(0.05f);
            elapsed += 0.05f;
        }
    }

    // An inactive looping model, as the effect factory keeps one per template.
    ParticleController& Model() {
        engine::GameObject* object = world.CreateGameObject("Trail");
        object->AddComponent<engine::ParticleSystem>()->SetMain(vfx_test::ShortBurst(true));
        auto* model = object->AddComponent<ParticleController>();
        model->id = "Trail";
        object->SetActive(false);
        return *model;
    }

    engine::World world;
    engine::FrameLoop loop{world};
    float elapsed = 0.0f;
    std::vector<float> finishedAt;
};

TEST_F(PooledEffectsTest, ASecondPlayRestartsTheSplashLifeSoItFinishesOnce) {
    DeathSplashVfx* splash = MakeSplash(1.0f);
    splash->Play();
    Run(0.5f);
    splash->Play();
    Run(2.0f);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0], 1.5f, 0.051f);
    EXPECT_FALSE(splash->deathSplashEffect.Get()->IsEmitting());
}

TEST_F(PooledEffectsTest, AtTimeScaleZeroTheSplashNeverFinishes) {
    DeathSplashVfx* splash = MakeSplash(1.0f);
    engine::Time::SetTimeScale(0.0f);
    splash->Play();
    Run(3.0f);
    EXPECT_TRUE(finishedAt.empty());
}

TEST_F(PooledEffectsTest, SetupPlaysACopyAtThePositionAndLeavesThePooledObjectInPlace) {
    engine::GameObject* object = world.CreateGameObject("HitSpark");
    object->AddComponent<engine::ParticleSystem>()->SetMain(vfx_test::ShortBurst());
    auto* spark = object->AddComponent<HitSparkVfx>();
    spark->id = "HitSpark";
    object->transform()->SetPosition({5, 0, 5});

    ParticleController* played = spark->Setup({1, 2, 3});
    ASSERT_NE(played, nullptr);
    EXPECT_NE(played, spark);
    EXPECT_NE(dynamic_cast<HitSparkVfx*>(played), nullptr);
    EXPECT_EQ(played->transform()->Position(), (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(played->ParticleSystem()->IsPlaying());
    EXPECT_EQ(object->transform()->Position(), (engine::Vector3{5, 0, 5}));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(spark->IsPlaying());
}

// A copy riding on its follower plays at its feet; stopped, it stays behind under the pool and
// fades, and the old handle leaves the copy alone once another play has it.
TEST_F(PooledEffectsTest, AFollowingCopyRidesUntilStoppedAndTheHandleThenForgetsIt) {
    ParticleController& model = Model();
    engine::Transform* rider = world.CreateGameObject("Rider")->transform();
    rider->SetPosition({4, 0, 4});
    PlayingEffect first(rider);
    first.Start(model, rider->Position());
    ASSERT_EQ(rider->ChildCount(), 1);
    engine::Transform* copy = rider->GetChild(0);
    EXPECT_EQ(copy->LocalPosition(), engine::Vector3::zero);
    rider->SetPosition({6, 0, 4});
    EXPECT_EQ(copy->Position(), (engine::Vector3{6, 0, 4}));

    first.Stop();
    EXPECT_EQ(rider->ChildCount(), 0) << "left behind";
    EXPECT_EQ(copy->Position(), (engine::Vector3{6, 0, 4}));
    ParticleController* stopped = copy->gameObject()->GetComponent<ParticleController>();
    EXPECT_FALSE(stopped->ParticleSystem()->IsEmitting());
    Run(0.5f);
    ASSERT_FALSE(copy->gameObject()->ActiveSelf()) << "faded, free again";

    PlayingEffect second(nullptr);
    second.Start(model, {1, 0, 1});
    EXPECT_TRUE(copy->gameObject()->ActiveSelf()) << "the free copy is reused";
    first.Put();
    first.Stop();
    EXPECT_TRUE(copy->gameObject()->ActiveSelf());
    EXPECT_TRUE(stopped->ParticleSystem()->IsEmitting());
}

// A handle stopped or put back while its template still loads never plays; a copy whose
// follower went meanwhile goes straight back to the pool.
TEST_F(PooledEffectsTest, ACopyAskedForAndCancelledOrOrphanedWhileLoadingNeverShows) {
    ParticleController& model = Model();
    PlayingEffect stopped(nullptr);
    stopped.Stop();
    stopped.Start(model, {1, 0, 1});
    PlayingEffect put(nullptr);
    put.Put();
    put.Start(model, {1, 0, 1});
    for (ParticleController* copy : world.FindObjectsOfType<ParticleController>(true)) {
        EXPECT_FALSE(copy->gameObject()->ActiveSelf()) << "nothing plays";
    }

    engine::GameObject* rider = world.CreateGameObject("Rider");
    PlayingEffect orphan(rider->transform());
    rider->Destroy();
    loop.Step(0.05f);
    orphan.Start(model, {1, 0, 1});
    for (ParticleController* copy : world.FindObjectsOfType<ParticleController>(true)) {
        EXPECT_FALSE(copy->gameObject()->ActiveSelf()) << "back in the pool";
    }
}

}  // namespace
}  // namespace game
