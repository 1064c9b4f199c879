/*
 * Runs a particle controller inside a small world, with real frames in place of mocks, and checks
 * how a play starts, ends and is told to others. The fixture supplies a handler, which advances
 * the controllers it has listed, and an effect pool, which hands out copies for pooled plays. A
 * test builds an effect from settings, calls Play, PlayFromPool or Stop on it, and then steps the
 * frame loop, since the timers and the end of a play move on only with frames. The clock and the
 * handler's list are shared beyond a single fixture, so the clock is reset at the start of each
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audiofx/vfx/ParticleHandler.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/audiofx/vfx/EffectTestSupport.h"

namespace game {
namespace {

using vfx_test::ShortBurst;

// Counts the ends of play it is told of and can start another effect from there.
class EndCounter : public engine::Component, public IParticleModule {
public:
    // Counts before it starts the other effect. That Play runs inside the notice itself, while the
    // handler is still busy with the frame in which the first effect ended.
    void Stop() override {
        ++stops;
        if (playOnStop != nullptr) {
            playOnStop->Play(ParticleAction::Default);
        }
    }
    int stops = 0;
    // Left null, the component only counts; it is not owned, so the effect must live as long as
    // plays can end.
    ParticleController* playOnStop = nullptr;
};

// A scene with the handler and the effect pool; effects are built from settings in code.
class ParticleControllerTest : public ::testing::Test {
protected:
    // The clock is global, so it goes back to its start before the first object of the test
    // exists.
    ParticleControllerTest() {
        engine::Time::ResetForTests();
        handler = world.CreateGameObject("Handler")->AddComponent<ParticleHandler>();
        pool = world.CreateGameObject("EffectPool")->AddComponent<vfx_test::TestEffectPool>();
    }
    // The effect is returned idle; the caller decides when and how it plays. With a parent the
    // object is created below it, which is how the duration test builds a hierarchy.
    ParticleController* MakeEffect(const char* name, const engine::ParticleMainSettings& main,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject* object = parent != nullptr ? world.CreateGameObject(name, *parent)
                                                       : world.CreateGameObject(name);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->SetMain(main);
        system->SetBurst(0, {0.0f, 3});
        auto* controller = object->AddComponent<ParticleController>();
        controller->id = name;
        return controller;
    }
    // With the default step, Frames(10) is one second of game time. The time is split into steps
    // because a timer is looked at once a frame, so the number of frames matters as well as the
    // sum.
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            loop.Step(seconds);
        }
    }

    // Members are built from the top down and destroyed from the bottom up: the log also catches
    // what the world reports while it is torn down, and the loop needs a world that already
    // exists.
    engine::LogCapture log;
    engine::World world;
    engine::FrameLoop loop{world};
    ParticleHandler* handler = nullptr;
    vfx_test::TestEffectPool* pool = nullptr;
};

TEST_F(ParticleControllerTest, PlayFromPoolGivesACopyPerBusyPlayAndReusesAFinishedOne) {
    ParticleController* spark = MakeEffect("Spark", ShortBurst());
    ParticleController* first = spark->PlayFromPool({1, 0, 0}, ParticleAction::Disable);
    // No frame has passed since the first play, so the first copy is still busy and a second one
    // has to be made.
    ParticleController* second = spark->PlayFromPool({2, 0, 0}, ParticleAction::Disable);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, spark);
    EXPECT_EQ(first->transform()->Position(), (engine::Vector3{1, 0, 0}));
    // The effect asked to play is only the model for the copies and does not move.
    EXPECT_EQ(spark->transform()->Position(), engine::Vector3::zero);

    Frames(6);  // both are over and the engine has switched them off
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    // Both copies are free by now, and the one made first is handed out again, switched on by the
    // new play.
    EXPECT_EQ(spark->PlayFromPool({3, 0, 0}, ParticleAction::Disable), first);
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    EXPECT_TRUE(spark->gameObject()->ActiveSelf());
}

TEST_F(ParticleControllerTest, WithoutAPoolAPooledPlayIsLoggedAndGivesNothing) {
    ParticleController* spark = MakeEffect("Spark", ShortBurst());
    pool->gameObject()->Destroy();
    // No frame runs after the destruction, so the pool has to be out of reach as soon as Destroy
    // returns.
    EXPECT_EQ(spark->PlayFromPool({}, ParticleAction::Disable), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no effect pool"));
}

TEST_F(ParticleControllerTest, ALoopingEffectStaysOnUntilStoppedThenEndsWhenItsParticlesAreGone) {
    ParticleController* fire = MakeEffect("Fire", ShortBurst(true));
    fire->Play(ParticleAction::Disable);
    // One second is well past a short burst, so an effect that did not loop would be off by now.
    Frames(10);
    EXPECT_TRUE(fire->gameObject()->ActiveSelf());
    fire->Stop();
    // Stop ends the emission only; half a second lets the last particles die, after which the
    // Disable action takes the object off.
    Frames(5);
    EXPECT_FALSE(fire->gameObject()->ActiveSelf());
}

TEST_F(ParticleControllerTest, StopZeroesEveryTimer) {
    ParticleController* fire = MakeEffect("Fire", ShortBurst(true));
    fire->Play(ParticleAction::Disable);
    // Each timer is longer than the 0.2 s that run before Stop, so none has fired and each still
    // holds a value for Stop to clear.
    fire->timeStop = 1.0f;
    fire->timeDisable = 2.0f;
    fire->timeDestroy = 3.0f;
    Frames(2);
    fire->Stop();
    EXPECT_EQ(fire->timeLapsed, 0.0f);
    EXPECT_EQ(fire->timeStop, 0.0f);
    EXPECT_EQ(fire->timeDisable, 0.0f);
    EXPECT_EQ(fire->timeDestroy, 0.0f);
}

TEST_F(ParticleControllerTest, TheEndActionsRunOnTheirTimers) {
    // What one end action leaves behind. The emitting and active values are compared only while
    // the controller is alive, so those in the Destroy row are not read.
    struct Case {
        ParticleAction action;
        float timer;
        bool emitting;
        bool active;
        bool alive;
    };
    // Stop with a zero timer stops on the first processed frame (and its particles die within
    // it, so the engine switches it off); Disable and Destroy at 0.25 s (after three frames);
    // Default does nothing.
    for (const Case c : {Case{ParticleAction::Stop, 0.0f, false, false, true},
                         Case{ParticleAction::Disable, 0.25f, false, false, true},
                         Case{ParticleAction::Destroy, 0.25f, true, true, false},
                         Case{ParticleAction::Default, 0.0f, true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "action " << static_cast<int>(c.action));
        ParticleController* fire = MakeEffect("Fire", ShortBurst(true));
        fire->Play(c.action);
        // Only the timer that belongs to the action is set. With 0.25 s and steps of 0.1 s, the
        // frames at 0.1 and 0.2 are too early and the third, at 0.3, is the first past it.
        fire->timeDisable = c.action == ParticleAction::Disable ? c.timer : 0.0f;
        fire->timeDestroy = c.action == ParticleAction::Destroy ? c.timer : 0.0f;
        // After a Destroy the plain pointer would dangle, while the reference answers null; the
        // test therefore asks the reference before it touches the effect.
        engine::Ref<ParticleController> handle(fire);
        engine::Ref<engine::ParticleSystem> system(fire->ParticleSystem());
        Frames(c.action == ParticleAction::Stop ? 1 : 3);
        EXPECT_EQ(handle.Get() != nullptr, c.alive);
        if (handle.Get() != nullptr) {
            EXPECT_EQ(system.Get()->IsEmitting(), c.emitting);
            EXPECT_EQ(fire->gameObject()->ActiveSelf(), c.active);
            // Clears the survivor away, so that the next case does not share its frames with an
            // effect of this one.
            fire->gameObject()->Destroy();
        }
    }
}

TEST_F(ParticleControllerTest, TheDurationIsTheLongestOfTheHierarchy) {
    ParticleController* root = MakeEffect("Root", ShortBurst(false, 0.5f));
    MakeEffect("Child", ShortBurst(false, 2.5f), root->transform());
    MakeEffect("Other", ShortBurst(false, 1.0f), root->transform());
    // A controller with no particle system on it or below it has a duration of zero.
    ParticleController* fresh = world.CreateGameObject("Late")->AddComponent<ParticleController>();
    EXPECT_EQ(fresh->GetDuration(), 0.0f);
    // The root's controller was added before the children existed. The copy is made from the
    // finished hierarchy, so its controller has all three systems to look at: 0.5, 2.5 and 1.0 s,
    // of which 2.5 is the longest.
    auto* copy = engine::Instantiate(*root->gameObject())->GetComponent<ParticleController>();
    EXPECT_EQ(copy->GetDuration(), 2.5f);
}

// Particles that outlive the emission keep the object on after the play has ended.
TEST_F(ParticleControllerTest, ModulesHearEachEndOfPlayOnce) {
    ParticleController* spark = MakeEffect("Spark", ShortBurst(false, 0.2f, 0.5f));
    auto* counter = spark->gameObject()->AddComponent<EndCounter>();
    spark->Play(ParticleAction::Default);
    // Ten frames are 1.0 s, more than the 0.2 s of emission and the 0.5 s of particle life
    // together, so the end falls inside them and the frames left over would show a second notice.
    Frames(10);
    EXPECT_EQ(counter->stops, 1);
    spark->Play(ParticleAction::Default);
    Frames(10);
    EXPECT_EQ(counter->stops, 2);
    EXPECT_TRUE(spark->Restart.Value());
}

TEST_F(ParticleControllerTest, AControllerFirstPlayedDuringTheWalkIsProcessedFromTheNextFrame) {
    ParticleController* spark = MakeEffect("Spark", ShortBurst(false, 0.2f, 0.5f));
    ParticleController* late = MakeEffect("Late", ShortBurst(true));
    auto* counter = spark->gameObject()->AddComponent<EndCounter>();
    counter->playOnStop = late;
    spark->Play(ParticleAction::Default);
    // Taken after the play, so the number already includes the first effect.
    const std::size_t before = ParticleHandler::Count();
    // Stops at the very frame in which the end is told, because one frame more would already
    // process the late effect. The limit of ten keeps a missing notice from looping forever; the
    // assertion below then fails.
    for (int frame = 0; frame < 10 && counter->stops == 0; ++frame) {
        Frames(1);
    }
    ASSERT_EQ(counter->stops, 1);
    // The late effect is on the list at once, and the one that has just ended has not left it yet.
    EXPECT_EQ(ParticleHandler::Count(), before + 1);
    EXPECT_EQ(late->timeLapsed, 0.0f);
    EXPECT_FALSE(late->IsPlaying());
    Frames(1);
    EXPECT_TRUE(late->IsPlaying());
}

TEST_F(ParticleControllerTest, AControllerWithoutASystemLogsOnceAndDoesNothing) {
    auto* bare = world.CreateGameObject("Bare")->AddComponent<ParticleController>();
    bare->Play(ParticleAction::Disable);
    bare->Stop();
    // Three calls give one log line between them, and the play with a position does not move the
    // object either.
    bare->Play({1, 1, 1}, ParticleAction::Disable);
    EXPECT_EQ(log.Count("has no particle system"), 1);
    EXPECT_EQ(bare->transform()->Position(), engine::Vector3::zero);
    Frames(2);
}

TEST_F(ParticleControllerTest, DestroyingTheHandlerEmptiesTheSharedList) {
    MakeEffect("Spark", ShortBurst())->Play(ParticleAction::Default);
    // Count needs no handler object: the list is shared, so entries left in it would reach into
    // whatever runs next.
    ASSERT_EQ(ParticleHandler::Count(), 1u);
    handler->gameObject()->Destroy();
    EXPECT_EQ(ParticleHandler::Count(), 0u);
}

}  // namespace
}  // namespace game
