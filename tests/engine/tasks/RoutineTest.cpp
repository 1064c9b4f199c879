#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

class RoutineTest : public ::testing::Test {
public:
    RoutineTest() {
        frames.onFixedUpdate = [this] { phase_ = "fixed"; };
        frames.onUpdate = [this] { phase_ = "update"; };
        frames.onLateUpdate = [this] { phase_ = "late"; };
        frames.onPresentation = [this] { phase_ = "end"; };
    }

    // "frame phase" at this moment, e.g. "3 update".
    std::string Stamp() const { return std::to_string(Time::FrameCount()) + " " + phase_; }

    Routine Once(Wait wait) {
        lines.push_back("before");
        co_yield wait;
        lines.push_back(Stamp());
    }

    // Counts every wake-up until stopped; its guard shows when the frame is destroyed.
    Routine Forever(int* wakeUps, int* destroyed) {
        Guard guard{destroyed};
        for (;;) {
            co_await NextFrame();
            ++*wakeUps;
        }
    }

    Routine Child(std::string name, int waits) {
        lines.push_back(name + " start");
        for (int i = 0; i < waits; ++i) {
            co_yield NextFrame();
        }
        lines.push_back(name + " end " + Stamp());
    }

    Routine Parent() {
        lines.push_back("parent start");
        co_await Child("instant", 0);
        co_yield Child("child", 1);
        lines.push_back("parent end " + Stamp());
    }

    testing::FrameDriver frames;
    RoutineRunner& runner = RoutineRunner::Current();
    std::string phase_ = "start";
    Lines lines;
};

TEST_F(RoutineTest, EachYieldResumesOnItsFrameAndPhase) {
    struct Case {
        const char* name;
        float scale;
        std::function<Wait()> make;
        std::string resumed;
    };
    const Case cases[] = {
        {"next frame", 1.0f, [] { return NextFrame(); }, "1 update"},
        {"scaled seconds at half speed", 0.5f, [] { return WaitForSeconds(1.0); }, "20 update"},
        {"real seconds at scale 0", 0.0f, [] { return WaitForSecondsRealtime(1.0); }, "10 update"},
        {"end of frame", 1.0f, [] { return WaitForEndOfFrame(); }, "1 end"},
        {"fixed update", 1.0f, [] { return WaitForFixedUpdate(); }, "1 fixed"},
        {"after late update", 1.0f, [] { return WaitForLateUpdate(); }, "1 late"},
        {"until frame 3", 1.0f, [] { return WaitUntil([] { return Time::FrameCount() >= 3; }); },
         "3 update"},
        {"until already true", 1.0f, [] { return WaitUntil([] { return true; }); }, "0 start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::ResetForTests();
        Time::SetTimeScale(c.scale);
        phase_ = "start";
        lines.clear();
        RoutineHandle handle = runner.Start(Once(c.make()));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "before");  // the first step ran inside Start
        frames.StepUntil([&] { return lines.size() == 2; }, 40);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.resumed);
        EXPECT_FALSE(runner.IsRunning(handle));
    }
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndFirst) {
    RoutineHandle handle = runner.Start(Parent());
    EXPECT_EQ(lines,
              (Lines{"parent start", "instant start", "instant end 0 start", "child start"}));
    EXPECT_TRUE(runner.IsRunning(handle));
    frames.Step();
    EXPECT_EQ(lines.back(), "parent end 1 update");  // same frame as the child's end
    EXPECT_FALSE(runner.IsRunning(handle));
}

TEST_F(RoutineTest, WaitsForATaskToFinish) {
    TaskCompletionSource<int> source;
    auto routine = [](Task<int> task, Lines* out) -> Routine {
        co_yield task;
        out->push_back("task done");
    };
    runner.Start(routine(source.GetTask(), &lines));
    frames.Steps(2);
    EXPECT_TRUE(lines.empty());
    source.TrySetResult(1);
    frames.Step();
    EXPECT_EQ(lines, (Lines{"task done"}));
}

TEST_F(RoutineTest, StopEndsARoutineAtOnceAndIsANoOpOtherwise) {
    int wakeUps = 0;
    int destroyed = 0;
    runner.Stop(RoutineHandle());  // empty
    RoutineHandle finished = runner.Start(Once(WaitUntil([] { return true; })));
    EXPECT_TRUE(finished.Empty());
    runner.Stop(finished);

    RoutineHandle handle = runner.Start(Forever(&wakeUps, &destroyed));
    frames.Steps(2);
    runner.Stop(handle);
    EXPECT_EQ(destroyed, 1);  // locals unwound at the Stop
    EXPECT_FALSE(runner.IsRunning(handle));
    runner.Stop(handle);
    frames.Steps(2);
    EXPECT_EQ(wakeUps, 2);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, StopAllEndsOnlyThatOwnersRoutines) {
    int wakeUps[3] = {};
    int destroyed[3] = {};
    int ownerA = 0;
    int ownerB = 0;
    RoutineHandle a = runner.Start(Forever(&wakeUps[0], &destroyed[0]), {}, &ownerA);
    RoutineHandle b = runner.Start(Forever(&wakeUps[1], &destroyed[1]), {}, &ownerB);
    RoutineHandle keyless = runner.Start(Forever(&wakeUps[2], &destroyed[2]));
    runner.StopAll(nullptr);
    runner.StopAll(&ownerA);
    frames.Step();
    EXPECT_FALSE(runner.IsRunning(a));
    EXPECT_TRUE(runner.IsRunning(b));
    EXPECT_TRUE(runner.IsRunning(keyless));
    EXPECT_EQ(wakeUps[0], 0);
    EXPECT_EQ(wakeUps[1], 1);
    EXPECT_EQ(runner.RunningCount(), 2u);
}

TEST_F(RoutineTest, ARoutineEndsSilentlyOnceItsOwnerExpires) {
    LogCapture log;
    int wakeUps = 0;
    int destroyed = 0;
    int polls = 0;
    auto owner = std::make_unique<Lifetime>();
    RoutineHandle forever = runner.Start(Forever(&wakeUps, &destroyed), owner->Watch());
    auto polling = [](int* count) -> Routine {
        co_yield WaitUntil([count] { return ++*count > 100; });
    };
    RoutineHandle waiting = runner.Start(polling(&polls), owner->Watch());
    frames.Step();
    owner.reset();
    frames.Steps(3);
    EXPECT_EQ(wakeUps, 1);
    EXPECT_EQ(polls, 2);  // the condition is not asked again once the owner is gone
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(runner.IsRunning(forever));
    EXPECT_FALSE(runner.IsRunning(waiting));

    Lifetime dead;
    dead.End();
    EXPECT_TRUE(runner.Start(Once(NextFrame()), dead.Watch()).Empty());
    EXPECT_TRUE(lines.empty());  // never started
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextSuspension) {
    RoutineHandle self;
    auto routine = [](RoutineTest* test, RoutineHandle* handle) -> Routine {
        co_yield NextFrame();
        RoutineRunner::Current().Stop(*handle);
        test->lines.push_back("still runs to the suspension");
        co_yield test->Child("never started", 0);
        test->lines.push_back("never");
    };
    self = runner.Start(routine(this, &self));
    frames.Steps(3);
    EXPECT_EQ(lines, (Lines{"still runs to the suspension"}));
    EXPECT_FALSE(runner.IsRunning(self));
}

TEST_F(RoutineTest, ErrorsAndCancelledWaitsEndTheWholeRoutine) {
    LogCapture log;
    auto failing = [](Lines* out) -> Routine {
        co_yield NextFrame();
        throw std::runtime_error("routine broke");
        out->push_back("unreachable");
    };
    auto outer = [](Routine inner, Lines* out) -> Routine {
        co_yield std::move(inner);
        out->push_back("outer went on");
    };
    RoutineHandle broken = runner.Start(outer(failing(&lines), &lines));

    CancellationTokenSource source;
    RoutineHandle cancelled = runner.Start(Once(WaitForSeconds(5.0, source.Token())));
    frames.Step();
    source.Cancel();
    frames.Step();

    EXPECT_FALSE(runner.IsRunning(broken));
    EXPECT_FALSE(runner.IsRunning(cancelled));
    EXPECT_EQ(lines, (Lines{"before"}));
    EXPECT_EQ(log.Count("routine broke"), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(RoutineTest, DestroyingARunnerStopsItsRoutines) {
    int wakeUps = 0;
    int destroyed = 0;
    RoutineHandle handle;
    {
        RoutineRunner local;
        handle = local.Start(Forever(&wakeUps, &destroyed));
        frames.Step();
    }
    frames.Step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(wakeUps, 1);
    EXPECT_TRUE(handle.Empty());
}

}  // namespace
}  // namespace engine
