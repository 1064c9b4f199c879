/*
 * Checks the shortcuts that start and delay work on the registered coroutine runner, the helpers
 * that replace cancellation sources, and a helper that applies a function to its argument.
 * AsyncTest owns a world, a frame loop and a container; until MakeRunner is called no runner is
 * registered, and the shortcuts return empty handles. Frames pass when a test steps the loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/utils/Async.h"
#include "foundation/utils/CancellationSources.h"
#include "foundation/utils/FunctionalExtensions.h"

namespace game {
namespace {

engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_yield engine::NextFrame();
    }
}

class AsyncTest : public ::testing::Test {
protected:
    AsyncTest() { engine::Time::ResetForTests(); }
    ~AsyncTest() override {
        // Routines can hold references to locals of the finished test, so they are stopped here,
        // before the container, loop and world are destroyed. The scheduler and clock are shared
        // between tests and must start afresh.
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    CoroutineRunner& MakeRunner() {
        container.BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        container.Build();
        return container.Resolve<CoroutineRunner>();
    }

    // The world comes first because the loop and the container are built on it; being destroyed
    // last, it outlives them.
    engine::World world;
    engine::FrameLoop loop{world};
    engine::DiContainer container{world};
};

TEST_F(AsyncTest, WithoutARunnerNothingIsScheduled) {
    ASSERT_EQ(CoroutineRunner::Registered(), nullptr);
    int frames = 0;
    bool called = false;
    const auto call = [&] { called = true; };
    EXPECT_TRUE(Async::Start(CountFrames(frames)).Empty());
    EXPECT_TRUE(Async::Delay(0.0F, call).Empty());
    EXPECT_TRUE(Async::DelayScaled(0.0F, call).Empty());
    EXPECT_TRUE(Async::SkipFrame(call).Empty());
    EXPECT_TRUE(Async::SkipFixedStep(call).Empty());
    EXPECT_TRUE(Async::WaitUntil([] { return true; }, call).Empty());
    Async::Stop({});
    loop.RunFrames(3, 0.1F);
    EXPECT_EQ(frames, 0);
    EXPECT_FALSE(called);
}

TEST_F(AsyncTest, ShortcutsRunOnTheRegisteredRunner) {
    CoroutineRunner& runner = MakeRunner();
    std::vector<std::string> calls;
    // With the scale at zero, four frames of 0.25 make 1 real second and no scaled time, so the
    // real delay alone passes its 0.5.
    engine::Time::SetTimeScale(0.0F);
    Async::Delay(0.5F, [&] { calls.push_back("real"); });
    Async::DelayScaled(0.5F, [&] { calls.push_back("scaled"); });
    loop.RunFrames(4, 0.25F);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});

    int frames = 0;
    const engine::RoutineHandle counting = Async::Start(CountFrames(frames), false);
    ASSERT_FALSE(counting.Empty());
    ASSERT_FALSE(runner.RunningCoroutines().back().CanBeStopped);
    loop.Step(0.1F);
    // The routine is marked as one that cannot be stopped, yet stopping it by its handle works: it
    // counts once on start and once in the step, and stays at 2.
    Async::Stop(counting);
    loop.RunFrames(2, 0.1F);
    EXPECT_EQ(frames, 2);
}

TEST(CancellationSources, RecreateAndFullCleanCancelWhatTheyReplace) {
    std::optional<engine::CancellationTokenSource> missing;
    // Recreate returns a new source and leaves the variable it was given empty, so the caller has
    // to store the result, as the steps below do.
    EXPECT_FALSE(Extensions::Recreate(missing).IsCancellationRequested());
    EXPECT_FALSE(Extensions::FullClean(missing).has_value());
    EXPECT_FALSE(missing.has_value());

    std::optional<engine::CancellationTokenSource> source{std::in_place};
    const engine::CancellationToken first = source->Token();
    source = Extensions::Recreate(source);
    EXPECT_TRUE(first.IsCancellationRequested());
    ASSERT_TRUE(source.has_value());
    EXPECT_FALSE(source->IsCancellationRequested());

    const engine::CancellationToken second = source->Token();
    source = Extensions::FullClean(source);
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_FALSE(source.has_value());
}

TEST(FunctionalExtensions, WithAppliesOnlyWhenAskedAndAlwaysGivesItsArgument) {
    std::string text = "a";
    EXPECT_EQ(&FunctionalExtensions::With(text, [](std::string& s) { s += "b"; }), &text);
    EXPECT_EQ(text, "ab");

    bool called = false;
    const std::function<void(std::string&)> apply = [&](std::string&) { called = true; };
    EXPECT_EQ(&FunctionalExtensions::With(text, apply, false), &text);
    EXPECT_FALSE(called);
    // An empty function is skipped even when asked for; calling it would throw
    // std::bad_function_call.
    EXPECT_EQ(&FunctionalExtensions::With(text, std::function<void(std::string&)>{}, true), &text);
    FunctionalExtensions::With(text, apply, true);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace game
