/*
 * Drives a FrameLoop over a small World and checks the order, count and timing of what runs in a
 * frame. Components, hooks and routines write names into a shared Journal, which the tests empty
 * and compare after stepping. Time, the task scheduler, the routine runner and the application
 * state are process-wide, so the fixture resets them before and after each test. Other tests cover
 * routine lifetime, exceptions in Update, delayed destruction, and tweens on scaled and unscaled
 * time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Journal {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    // Hands over the entries and leaves the journal empty, so the next check sees only what
    // happened since this one.
    std::vector<std::string> Take() { return std::exchange(entries_, {}); }

private:
    std::vector<std::string> entries_;
};

class Stepper : public Component {
public:
    explicit Stepper(Journal& journal) : journal_(journal) {}
    bool throwInUpdate = false;

protected:
    void Start() override { journal_.Add("Start"); }
    void FixedUpdate() override { journal_.Add("FixedUpdate"); }
    void Update() override {
        // The entry is written before the throw, so a failing Update still shows up in the
        // journal.
        journal_.Add("Update");
        if (throwInUpdate) {
            throw std::runtime_error("boom");
        }
    }
    void LateUpdate() override { journal_.Add("LateUpdate"); }

private:
    Journal& journal_;
};

// Never finishes by itself, so a growing number shows that the routine is still being resumed. The
// name is taken by value and lives in the coroutine frame; the journal is only referenced and must
// outlive the routine.
Routine Ticker(Journal& journal, std::string name) {
    for (int i = 1;; ++i) {
        journal.Add(name + std::to_string(i));
        co_yield NextFrame();
    }
}

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() { ResetClocks(); }
    // This body runs before the members are destroyed, so routines are stopped while the world and
    // journal they refer to still exist.
    ~FrameLoopTest() override { ResetClocks(); }
    static void ResetClocks() {
        RoutineRunner::Current().StopAll();
        TaskScheduler::Current().Reset();
        Time::ResetForTests();
        Application::ResetForTests();
    }

    // Members are destroyed in reverse order: the loop goes before the world it refers to, and the
    // world's components go before the journal they write to.
    Journal journal;
    World world;
    FrameLoop loop{world};
};

TEST_F(FrameLoopTest, FramesRunEveryPhaseInTheDocumentedOrder) {
    GameObject* object = world.CreateGameObject("object");
    auto* stepper = object->AddComponent<Stepper>(journal);
    // Subscribed first, yet it runs after the fixed ticks.
    loop.FixedPhysics.Subscribe([&] { journal.Add("hook FixedPhysics"); });
    loop.FixedTick.Subscribe([&] { journal.Add("hook FixedTick"); });
    loop.Input.Subscribe([&] { journal.Add("hook Input"); });
    loop.Tick.Subscribe([&] { journal.Add("hook Tick"); });
    loop.LateTick.Subscribe([&] { journal.Add("hook LateTick"); });
    loop.Presentation.Subscribe([&] { journal.Add("hook Presentation"); });
    loop.EndOfFrame.Subscribe([&] { journal.Add("hook EndOfFrame"); });
    // The coroutine reaches its captures through the lambda object, so the lambda has to stay in a
    // named variable until the routine has finished. Calling a temporary lambda would leave it
    // with dangling references.
    auto waits = [&]() -> Routine {
        co_yield WaitForFixedUpdate();
        journal.Add("wait fixed");
        co_yield WaitForLateUpdate();
        journal.Add("wait late");
        co_yield WaitForEndOfFrame();
        journal.Add("wait end of frame");
        co_yield NextFrame();
        journal.Add("wait next frame");
    };
    // A component that has not started yet gets no fixed step.
    loop.Step(0.02f);
    EXPECT_THAT(journal.Take(),
                ElementsAre("hook FixedTick", "hook FixedPhysics", "hook Input", "Start", "Update",
                            "hook Tick", "LateUpdate", "hook LateTick", "hook Presentation",
                            "hook EndOfFrame"));

    stepper->StartRoutine(waits());
    loop.Step(0.02f);
    // Routines waiting for the fixed or late phase resume after that phase's hooks, but those
    // waiting for the end of the frame resume before the EndOfFrame hook. The final NextFrame wait
    // is picked up in the following frame, between Tick and LateUpdate.
    EXPECT_THAT(
        journal.Take(),
        ElementsAre("FixedUpdate", "hook FixedTick", "hook FixedPhysics", "wait fixed",
                    "hook Input", "Update", "hook Tick", "LateUpdate", "hook LateTick", "wait late",
                    "hook Presentation", "wait end of frame", "hook EndOfFrame"));
    loop.Step(0.02f);
    EXPECT_THAT(journal.Take(),
                ElementsAre("FixedUpdate", "hook FixedTick", "hook FixedPhysics", "hook Input",
                            "Update", "hook Tick", "wait next frame", "LateUpdate", "hook LateTick",
                            "hook Presentation", "hook EndOfFrame"));
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        float dt;
        int frames;
        int fixedSteps;
        int updates;
    };
    // A fixed step is 0.02 s of scaled time. Two frames of 0.05 s make 0.10 s and thus 5 steps,
    // which works only if the unused part of the first frame carries over. At scale 0.5 a 0.02 s
    // frame adds 0.01 s, so 4 frames give 2 steps. At scale 0 updates go on without fixed steps.
    const Case cases[] = {
        {1.0f, 0.02f, 5, 5, 5}, {1.0f, 0.05f, 2, 5, 2}, {0.5f, 0.02f, 4, 2, 4},
        {0.0f, 0.02f, 3, 0, 3}, {1.0f, 0.0f, 3, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " dt " << c.dt);
        ResetClocks();
        GameObject* object = world.CreateGameObject("object");
        object->AddComponent<Stepper>(journal);
        // A zero-length frame runs Start without adding fixed time; the Take that follows discards
        // its entries, so they are not counted.
        loop.Step(0.0f);  // starts it
        journal.Take();
        Time::SetTimeScale(c.timeScale);
        loop.RunFrames(c.frames, c.dt);
        const auto entries = journal.Take();
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "FixedUpdate"), c.fixedSteps);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "Update"), c.updates);
        // The world is shared by the cases, so a Stepper left behind would add to the next case's
        // counts.
        object->Destroy();
    }
}

TEST_F(FrameLoopTest, RunUntilStopsWhenThePredicateHoldsOrAtTheLimit) {
    int ticks = 0;
    loop.Tick.Subscribe([&] { ++ticks; });
    EXPECT_TRUE(loop.RunUntil([&] { return ticks == 3; }, 10, 0.02f));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 4, 0.02f));
    // The second call runs its full limit of 4 frames on top of the first 3, giving 7.
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(loop.FramesStepped(), 7);
    EXPECT_EQ(Time::FrameCount(), 7);
}

TEST_F(FrameLoopTest, RemovedHooksStopRunning) {
    std::vector<int> calls;
    const SubscriptionId first = loop.Tick.Subscribe([&] { calls.push_back(1); });
    loop.Tick.Subscribe([&] { calls.push_back(2); });
    loop.Step(0.02f);
    loop.Tick.Unsubscribe(first);
    loop.Step(0.02f);
    EXPECT_THAT(calls, ElementsAre(1, 2, 2));
}

TEST_F(FrameLoopTest, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
    GameObject* holder = world.CreateGameObject("holder");
    GameObject* child = world.CreateGameObject("child", *holder->transform());
    auto* parentSide = holder->AddComponent<Stepper>(journal);
    auto* childSide = child->AddComponent<Stepper>(journal);
    loop.Step(0.02f);
    journal.Take();
    // Kept apart from the fixture's journal, which the Steppers go on filling each frame.
    Journal routineJournal;
    parentSide->StartRoutine(Ticker(routineJournal, "p"));
    childSide->StartRoutine(Ticker(routineJournal, "c"));
    // No frame has been stepped since the start: StartRoutine itself runs the body up to its first
    // yield.
    EXPECT_THAT(routineJournal.Take(), ElementsAre("p1", "c1"));

    // Disabling the component alone keeps its routines going.
    childSide->SetEnabled(false);
    loop.Step(0.02f);
    EXPECT_THAT(routineJournal.Take(), ElementsAre("p2", "c2"));

    // Deactivating the parent stops both, and they do not come back on reactivation.
    holder->SetActive(false);
    loop.Step(0.02f);
    holder->SetActive(true);
    loop.Step(0.02f);
    EXPECT_THAT(routineJournal.Take(), IsEmpty());

    {
        LogCapture log;
        child->SetActive(false);
        // A refused start gives an empty handle and never runs the body, which is why no "x1"
        // turns up in the last check.
        EXPECT_TRUE(childSide->StartRoutine(Ticker(routineJournal, "x")).Empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot start a routine"));
    }
    const RoutineHandle handle = parentSide->StartRoutine(Ticker(routineJournal, "q"));
    EXPECT_FALSE(handle.Empty());
    holder->Destroy();
    loop.RunFrames(2, 0.02f);
    // "q1" was written by StartRoutine; destroying the parent ends the routine before it can write
    // "q2".
    EXPECT_THAT(routineJournal.Take(), ElementsAre("q1"));
    EXPECT_EQ(RoutineRunner::Current().RunningCount(), 0u);
}

TEST_F(FrameLoopTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    auto* faulty = world.CreateGameObject("faulty")->AddComponent<Stepper>(journal);
    world.CreateGameObject("healthy")->AddComponent<Stepper>(journal);
    faulty->throwInUpdate = true;
    LogCapture log;
    loop.Step(0.02f);
    // The exception costs the faulty component only the rest of that Update: the healthy one still
    // updates, and both get their LateUpdate.
    EXPECT_THAT(journal.Take(),
                ElementsAre("Start", "Start", "Update", "Update", "LateUpdate", "LateUpdate"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'faulty': Update threw: boom"));
}

TEST_F(FrameLoopTest, DelayedDestroyWaitsForScaledTime) {
    GameObject* object = world.CreateGameObject("fading");
    // The Ref tests false once the object is destroyed, so it can be checked where the raw pointer
    // would dangle.
    Ref<GameObject> ref(object);
    object->DestroyAfter(0.1f);
    Time::SetTimeScale(0.0f);
    // Twenty frames at scale 0 add nothing to the 0.1 s delay. Then 4 frames bring it to 0.08 s,
    // still alive, and 2 more to 0.12 s, past the delay.
    loop.RunFrames(20, 0.02f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1.0f);
    loop.RunFrames(4, 0.02f);
    EXPECT_TRUE(ref);
    loop.RunFrames(2, 0.02f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(FrameLoopTest, TweensStepOnScaledOrUnscaledTimeEachFrame) {
    TweenManager tweens;
    // The loop steps whichever manager is current. This one is a local, so the previous manager
    // must be put back before the test returns.
    TweenManager* previous = TweenManager::SetCurrent(&tweens);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    tweens.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    tweens.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    loop.RunFrames(3, 0.1f);
    Time::SetTimeScale(0.0f);
    loop.RunFrames(2, 0.1f);
    // Both tweens run linearly from 0 to 1 in one second, so the value equals the elapsed time: 3
    // frames of 0.1 s give 0.3, and the 2 frames at scale 0 move only the unscaled one, to 0.5.
    EXPECT_NEAR(scaled, 0.3f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    TweenManager::SetCurrent(previous);
}

}  // namespace
}  // namespace engine
