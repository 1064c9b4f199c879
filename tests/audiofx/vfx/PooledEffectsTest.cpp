#include <gtest/gtest.h>

#include "audiofx/vfx/DeathSplashVfx.h"
#include "audiofx/vfx/ParticleHandler.h"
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

}  // namespace
}  // namespace game
