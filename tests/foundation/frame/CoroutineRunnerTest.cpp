/*
 * Drives a CoroutineRunner through a real container, world and frame loop, and checks which
 * routines stay alive, which stay recorded and when its ready-made waits call back. The fixture
 * builds the container for each test and keeps a plain pointer to the runner; a test then starts
 * routines, steps the loop and reads RunningCoroutines. Counters owned by the tests show whether a
 * routine really ran, independently of the records. Time, RoutineRunner and TaskScheduler are
 * process-wide, so the fixture clears them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/frame/CoroutineRunner.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// The counter is held by reference and must outlive the routine. It rises before the first yield,
// so starting the routine already counts one step.
engine::Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_yield engine::NextFrame();
    }
}

class CoroutineRunnerTest : public ::testing::Test {
protected:
    CoroutineRunnerTest() {
        engine::Time::ResetForTests();
        container.BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        container.Build();
        runner = &container.Resolve<CoroutineRunner>();
    }
    // By now the locals of the test body are gone, and endless routines still refer to them, so
    // they are stopped without being stepped again.
    ~CoroutineRunnerTest() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // Declared first because the loop and the container are built on it; it is therefore also
    // destroyed after them.
    engine::World world;
    engine::FrameLoop loop{world};
    engine::DiContainer container{world};
    CoroutineRunner* runner = nullptr;
};

TEST_F(CoroutineRunnerTest, StopPassDropsStoppableRoutinesAndKeepsTheOthers) {
    int stoppable = 0;
    int kept = 0;
    runner->StartCoroutine(Forever(stoppable), true);
    runner->StartCoroutine(Forever(kept), false);
    // Both counters stand at 1 before the loop. The first stop pass comes ahead of the first step,
    // so the stoppable one stays at 1, while the other gains one per step: 1 + 3 = 4.
    for (int load = 0; load < 3; ++load) {
        runner->KillRunningCoroutines();
        loop.Step(0.1f);
    }
    EXPECT_EQ(stoppable, 1);
    EXPECT_EQ(kept, 4);
    ASSERT_EQ(runner->RunningCoroutines().size(), 1u);
    EXPECT_FALSE(runner->RunningCoroutines()[0].CanBeStopped);
    EXPECT_EQ(runner->Registered(), runner);
}

TEST_F(CoroutineRunnerTest, StoppingByHandleLeavesTheRecordForTheNextStopPass) {
    int steps = 0;
    const engine::RoutineHandle handle = runner->StartCoroutine(Forever(steps), true);
    runner->Stop(handle);
    loop.Step(0.1f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(runner->RunningCoroutines().size(), 1u);
    runner->KillRunningCoroutines();
    EXPECT_TRUE(runner->RunningCoroutines().empty());
}

// A long session starts short routines every frame; only the live ones may stay recorded.
TEST_F(CoroutineRunnerTest, TheCleanUpPassDropsEndedRoutinesAndKeepsLiveOnes) {
    int kept = 0;
    int stopped = 0;
    runner->StartCoroutine(Forever(kept), false);
    const engine::RoutineHandle toStop = runner->StartCoroutine(Forever(stopped), true);
    // Two short waits start per frame, 100 in all, so the records would pile up if ended routines
    // were not dropped.
    for (int frame = 0; frame < 50; ++frame) {
        runner->SkipFrame({});
        runner->Delay(0.0f, {});
        loop.Step(0.1f);
    }
    const int stepsBeforeStop = stopped;
    runner->Stop(toStop);
    loop.Step(0.1f);  // the last frame's waits end, the stopped routine is gone
    runner->Tick();
    ASSERT_EQ(runner->RunningCoroutines().size(), 1u);
    EXPECT_FALSE(runner->RunningCoroutines()[0].CanBeStopped);
    // One step at the start, 50 in the loop and one in the last frame.
    EXPECT_EQ(kept, 52);
    EXPECT_EQ(stopped, stepsBeforeStop);
}

TEST_F(CoroutineRunnerTest, ReadyMadeWaitsCallBackAtTheirMoment) {
    std::vector<std::string> calls;
    // At scale 0 game time stands still, so only the real-time wait can end; five later frames at
    // scale 1 give 1.25 s and end the scaled one.
    engine::Time::SetTimeScale(0.0f);
    runner->Delay(1.0f, [&] { calls.push_back("real"); });
    runner->DelayScaled(1.0f, [&] { calls.push_back("scaled"); });
    loop.RunFrames(6, 0.25f);  // 1.5 s of real time, none of game time
    EXPECT_THAT(calls, ElementsAre("real"));
    engine::Time::SetTimeScale(1.0f);
    loop.RunFrames(5, 0.25f);
    EXPECT_THAT(calls, ElementsAre("real", "scaled"));

    calls.clear();
    bool ready = false;
    // The order expected below differs from the order of these calls: it comes from the phase of
    // the frame in which each callback runs.
    runner->WaitUntil([&] { return ready; }, [&] { calls.push_back("until"); });
    loop.Presentation.Subscribe([&] { calls.push_back("rendered"); });
    runner->SkipFrame([&] { calls.push_back("end of frame"); });
    runner->SkipFixedFrame([&] { calls.push_back("fixed"); });
    ready = true;
    loop.Step(0.02f);
    EXPECT_THAT(calls, ElementsAre("fixed", "until", "rendered", "end of frame"));
}

TEST_F(CoroutineRunnerTest, ADestroyedRunnerStartsNothing) {
    bool called = false;
    runner->gameObject()->Destroy();
    EXPECT_FALSE(runner->IsValid());
    EXPECT_TRUE(runner->Delay(0.0f, [&] { called = true; }).Empty());
    loop.RunFrames(2, 0.1f);
    EXPECT_FALSE(called);
    EXPECT_EQ(CoroutineRunner::Registered(), nullptr);
}

TEST_F(CoroutineRunnerTest, TheRunnerSurvivesSceneUnloads) {
    engine::Scene* original = world.ActiveScene();
    // Another scene takes over first, so that the scene that was active when the container built
    // the runner can be unloaded.
    world.SetActiveScene(world.CreateScene("next"));
    world.UnloadScene(*original);
    EXPECT_TRUE(runner->IsValid());
    EXPECT_TRUE(runner->gameObject()->SurvivesSceneLoads());
}

}  // namespace
}  // namespace game
