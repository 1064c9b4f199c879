/*
 * Checks effects whose copies are reused: the death splash, the hit spark, the handle of a playing
 * effect and the service that plays templates by key. A model is copied through the pool in the
 * scene, and a copy that has switched itself off is free for the next play. Much here turns on who
 * owns a copy at a given moment, since an old handle may still point at one that has been handed
 * on. The fixture builds the runner, the handler and the pool first, and Run steps the loop while
 * keeping its own count of the time passed.
 */
#include <gtest/gtest.h>

#include "audiofx/vfx/DeathSplashVfx.h"
#include "audiofx/vfx/ParticleHandler.h"
#include "audiofx/vfx/PlayingEffect.h"
#include "audiofx/vfx/PoolableVfx.h"
#include "audiofx/vfx/PooledEffects.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/frame/CoroutineRunner.h"
#include "support/NoAssets.h"
#include "tests/audiofx/vfx/EffectTestSupport.h"

namespace game {
namespace {

// Serves one template, whose copies are bare objects without a particle controller.
class BareTemplateAssets final : public test_support::NoAssets {
public:
    explicit BareTemplateAssets(engine::World& world) : world_(world) {}
    // Answers with a task that is already finished, so a load takes no frames; what waits for it
    // goes on once the scheduler runs its continuations.
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string,
                                                       engine::CancellationToken) override {
        ++loads;
        engine::LoadedAsset asset;
        asset.object = std::make_shared<engine::Template>(key, std::vector<engine::NodeSpec>{});
        asset.type = typeid(engine::Template);
        asset.address = key;
        return engine::Task<engine::LoadedAsset>::FromResult(std::move(asset));
    }
    // Each copy is counted, which shows whether a template known to be unusable is tried again.
    engine::GameObject* InstantiateCopy(const engine::Template&, const Placement&) override {
        ++copies;
        return world_.CreateGameObject("Bare");
    }
    int loads = 0;
    int copies = 0;

private:
    // Not owned; the world has to outlive these assets.
    engine::World& world_;
};

class PooledEffectsTest : public ::testing::Test {
protected:
    PooledEffectsTest() {
        engine::Time::ResetForTests();
        auto* runner = world.CreateGameObject("Runner")->AddComponent<CoroutineRunner>();
        // The components are built by hand here, so the runner gets its Construct call from the
        // test.
        runner->Construct();
        world.CreateGameObject("Handler")->AddComponent<ParticleHandler>();
        world.CreateGameObject("EffectPool")->AddComponent<vfx_test::TestEffectPool>();
    }
    ~PooledEffectsTest() override {
        // Runs before the members are destroyed, so no routine is left to step on objects of a
        // world that is gone.
        engine::RoutineRunner::Current().StopAll();
        engine::Time::ResetForTests();
    }
    DeathSplashVfx* MakeSplash(float delayOfPooling) {
        // The guard lasts until the function returns, so the fields, the Construct call and the
        // subscription are all in place before it is released.
        auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject("Splash");
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->SetMain(vfx_test::ShortBurst(true));
        auto* splash = object->AddComponent<DeathSplashVfx>();
        splash->deathSplashEffect = system;
        splash->delayOfPooling = delayOfPooling;
        splash->Construct();
        // The time is read during a step, while Run adds that step only afterwards, so a recorded
        // finish lies one step of 0.05 s before the end of the frame it fell in.
        splash->OnFinish.Subscribe([this](DeathSplashVfx&) { finishedAt.push_back(elapsed); });
        return splash;
    }
    void Run(float seconds) {
        // The small margin absorbs the rounding of repeated additions of 0.05, which could
        // otherwise add a step: Run(0.5) is meant to be ten steps.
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
        // Switched off, so that the model itself does not count as something playing when the
        // tests look through all controllers.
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
    // Runs on to 2.5 s, past the 1.0 s at which the first play alone would have ended and past the
    // 1.5 s of the second, so a double finish would show.
    Run(2.0f);
    ASSERT_EQ(finishedAt.size(), 1u);
    // 0.5 s before the second play plus the full delay of 1.0 s; the tolerance is one step and a
    // little for rounding.
    EXPECT_NEAR(finishedAt[0], 1.5f, 0.051f);
    // The splash loops and would not stop by itself, so finishing has to end its emission.
    EXPECT_FALSE(splash->deathSplashEffect.Get()->IsEmitting());
}

TEST_F(PooledEffectsTest, AtTimeScaleZeroTheSplashNeverFinishes) {
    DeathSplashVfx* splash = MakeSplash(1.0f);
    engine::Time::SetTimeScale(0.0f);
    splash->Play();
    // Three times the delay passes in real steps, but the delay counts scaled time, which stands
    // still.
    Run(3.0f);
    EXPECT_TRUE(finishedAt.empty());
}

TEST_F(PooledEffectsTest, SetupPlaysACopyAtThePositionAndLeavesThePooledObjectInPlace) {
    engine::GameObject* object = world.CreateGameObject("HitSpark");
    object->AddComponent<engine::ParticleSystem>()->SetMain(vfx_test::ShortBurst());
    auto* spark = object->AddComponent<HitSparkVfx>();
    spark->id = "HitSpark";
    // Differs from the position asked for below, so moving the pooled object by mistake could not
    // go unnoticed.
    object->transform()->SetPosition({5, 0, 5});

    ParticleController* played = spark->Setup({1, 2, 3});
    ASSERT_NE(played, nullptr);
    EXPECT_NE(played, spark);
    // The copy keeps the derived type of its model and is not just a plain controller.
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
    // The copy sits at the origin of the rider, and since it hangs below it, a move of the rider
    // shows at once without a frame.
    EXPECT_EQ(copy->LocalPosition(), engine::Vector3::zero);
    rider->SetPosition({6, 0, 4});
    EXPECT_EQ(copy->Position(), (engine::Vector3{6, 0, 4}));

    // Stop takes the copy off the rider but keeps its place in the world. The emission ends now,
    // while the object stays on until its particles are gone.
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
    // The first handle still knew this copy, which now belongs to the second play. Neither call
    // may switch it off or end its emission.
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
    // Stopping comes before Start here, as when the load finishes late; the handle has to remember
    // it and refuse the start.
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
    // The rider is gone, and a frame has passed, before the copy arrives. The handle must not take
    // this for a play that never had a follower, which would show at the position.
    rider->Destroy();
    loop.Step(0.05f);
    orphan.Start(model, {1, 0, 1});
    for (ParticleController* copy : world.FindObjectsOfType<ParticleController>(true)) {
        EXPECT_FALSE(copy->gameObject()->ActiveSelf()) << "back in the pool";
    }
}

// A non-looping copy turns itself off when done and the pool may hand it to the next play:
// the finished handle, following or not, then leaves it alone.
TEST_F(PooledEffectsTest, AFinishedCopyIsLeftAloneByItsHandleOnceTheNextPlayHasIt) {
    engine::GameObject* object = world.CreateGameObject("Puff");
    object->AddComponent<engine::ParticleSystem>()->SetMain(vfx_test::ShortBurst());
    auto* model = object->AddComponent<ParticleController>();
    model->id = "Puff";
    object->SetActive(false);
    // Both kinds of handle run in the same world, so the second round starts with the copy that
    // the first one left in the pool.
    for (const bool follows : {false, true}) {
        SCOPED_TRACE(follows);
        engine::Transform* rider = world.CreateGameObject("Rider")->transform();
        PlayingEffect first(follows ? rider : nullptr);
        first.Start(*model, {1, 0, 1});
        Run(1.0f);
        ParticleController* copy = nullptr;
        // The argument true includes inactive objects, without which the finished copy would not
        // be found.
        for (ParticleController* found : world.FindObjectsOfType<ParticleController>(true)) {
            // The copy carries the same id as its model, so the model has to be told apart by its
            // address.
            if (found != model && found->id == "Puff") {
                copy = found;
            }
        }
        ASSERT_NE(copy, nullptr);
        ASSERT_FALSE(copy->gameObject()->ActiveSelf()) << "done, free again";

        PlayingEffect second(nullptr);
        second.Start(*model, {2, 0, 2});
        ASSERT_TRUE(copy->gameObject()->ActiveSelf()) << "the free copy is reused";
        first.Stop();
        first.Put();
        EXPECT_TRUE(copy->gameObject()->ActiveSelf());
        EXPECT_TRUE(copy->ParticleSystem()->IsEmitting());
        // Frees the copy for the next round; still busy, it would force a second one with the same
        // id, and the search above could not tell which was meant.
        second.Put();
    }
}

// A template without a particle controller is loaded, tried and logged once, however often
// it is asked for.
TEST(PooledEffectsServiceTest, ATemplateWithoutAParticleControllerIsTriedAndLoggedOnce) {
    engine::World world;
    // The service refers to the assets and the assets to the world, so they are declared in the
    // order in which they depend on each other and go in reverse.
    BareTemplateAssets assets(world);
    PooledEffects effects(assets, world);
    engine::LogCapture log;
    for (int play = 0; play < 3; ++play) {
        effects.PlayPooled("Bare", engine::Vector3::zero, nullptr);
        // Lets the code that waits for the load go on before the next play, so the later plays
        // meet a template already found to be unusable.
        engine::TaskScheduler::Current().RunContinuations();
    }
    EXPECT_EQ(assets.loads, 1);
    EXPECT_EQ(assets.copies, 1);
    EXPECT_EQ(log.Count("has no particle controller"), 1);
    engine::TaskScheduler::Current().Reset();
}

}  // namespace
}  // namespace game
