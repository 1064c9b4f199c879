/*
 * Drives waits and task combinators through simulated frames and checks on which frame, in which
 * phase and with what outcome they end. The fixture's FrameDriver is stepped by hand, because
 * awaiting code resumes inside a step and not at the moment its source changes. Time and the
 * scheduler are shared state reached through static calls, so the test that runs a table of cases
 * resets both between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "FrameDriver.h"
#include "engine/core/Log.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"

namespace engine {
namespace {

class WaitsTest : public ::testing::Test {
protected:
    testing::FrameDriver frames;
};

// Turns a Wait into a task that can be asked whether it is done. The parameter is taken by value
// so that the wait lives in the coroutine frame; a reference to the caller's temporary would
// dangle after the first suspension.
Task<void> Await(Wait wait) {
    co_await wait;
}

TEST_F(WaitsTest, WaitsEndOnTheRightFrame) {
    struct Case {
        const char* name;
        float scale;
        std::function<Wait()> make;
        long long frame;  // -1: not within 100 frames
    };
    // The frames fit a 0.1 s step: at half speed a frame adds 0.05 s of scaled time, so 1.0 s
    // takes 20 frames. At scale 0 no scaled time passes and no fixed step comes due, so those
    // waits are still open after 100 frames.
    const Case cases[] = {
        {"scaled delay at half speed", 0.5f, [] { return Delay(1.0); }, 20},
        {"scaled delay at full speed", 1.0f, [] { return Delay(1.0); }, 10},
        {"scaled delay at scale 0", 0.0f, [] { return Delay(1.0); }, -1},
        {"real-time delay at scale 0", 0.0f, [] { return DelayRealtime(1.0); }, 10},
        {"next frame", 1.0f, [] { return NextFrame(); }, 1},
        {"fixed step", 1.0f, [] { return WaitForFixedUpdate(); }, 1},
        {"fixed step at scale 0", 0.0f, [] { return WaitForFixedUpdate(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::ResetForTests();
        Time::SetTimeScale(c.scale);
        Task<void> task = Await(c.make());
        EXPECT_EQ(frames.StepUntil([&] { return task.IsDone(); }, 100), c.frame);
        // Drops the wait that is still open in the scale 0 cases, so it cannot run on into the
        // next case.
        TaskScheduler::Current().Reset();
    }
}

TEST_F(WaitsTest, WaitsResumeInTheirPhase) {
    std::vector<std::string> order;
    // The lambda is a coroutine whose captures stay in the closure object and not in the coroutine
    // frame, so phaseOf must outlive the waits it starts. The name is a by-value parameter and is
    // kept in the frame.
    auto phaseOf = [&](Wait wait, std::string name) -> Task<void> {
        co_await wait;
        order.push_back(name);
    };
    frames.onFixedUpdate = [&] { order.push_back("fixed update"); };
    frames.onUpdate = [&] { order.push_back("update"); };
    frames.onLateUpdate = [&] { order.push_back("late update"); };
    // Requested in the reverse of the phase order, so the expected list cannot come from the order
    // of requests.
    phaseOf(WaitForEndOfFrame(), "end of frame").Forget();
    phaseOf(WaitForLateUpdate(), "after late").Forget();
    phaseOf(NextFrame(), "next frame").Forget();
    phaseOf(WaitForFixedUpdate(), "after fixed").Forget();
    // One fixed step of 0.1 s fills the 0.1 s frame. With the default 0.02 s the frame would run
    // five, and "fixed update" would be listed five times.
    Time::SetFixedDeltaTime(0.1f);
    frames.Step(0.1f);
    EXPECT_EQ(order,
              (std::vector<std::string>{"fixed update", "after fixed", "update", "next frame",
                                        "late update", "after late", "end of frame"}));
}

TEST_F(WaitsTest, CancellationEndsAnAwaitedDelayWithTheCancellationError) {
    CancellationTokenSource source;
    bool sawCancellation = false;
    auto waiting = [&]() -> Task<void> {
        try {
            co_await Delay(10.0, source.Token());
        } catch (const OperationCanceledError&) {
            sawCancellation = true;
            // Without the rethrow the coroutine would end normally and the task would not count as
            // cancelled.
            throw;
        }
    };
    Task<void> task = waiting();
    frames.Steps(3);
    source.Cancel();
    EXPECT_TRUE(task.IsPending());  // the awaiter resumes at the next drain
    frames.Step();
    EXPECT_TRUE(sawCancellation);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(TaskScheduler::Current().PendingWaitCount(), 0u);

    Task<void> late = Delay(1.0, source.Token());  // made with a cancelled token
    EXPECT_TRUE(late.IsCancelled());
}

TEST_F(WaitsTest, ConditionsArePolledOncePerUpdate) {
    int polls = 0;
    bool open = false;
    Task<void> until = WaitUntil([&] {
        ++polls;
        return open;
    });
    bool busy = true;
    Task<void> whileBusy = WaitWhile([&] { return busy; });
    EXPECT_EQ(polls, 1);  // checked when made
    frames.Steps(3);
    EXPECT_EQ(polls, 4);
    open = true;
    busy = false;
    frames.Step();
    EXPECT_TRUE(until.IsCompleted());
    EXPECT_TRUE(whileBusy.IsCompleted());
    EXPECT_TRUE(WaitUntil([] { return true; }).ToTask().IsCompleted());

    // open is true by now, so the predicate throws in the check made at creation. The error is
    // kept in the task and does not leave WaitUntil, which is why no step is needed before it
    // shows as faulted.
    Task<void> throwing = WaitUntil([&]() -> bool {
        if (open) {
            throw std::runtime_error("predicate failed");
        }
        return false;
    });
    EXPECT_TRUE(throwing.IsFaulted());
    EXPECT_TRUE(throwing.Exception());
}

TEST_F(WaitsTest, WhenAllKeepsRequestOrderAndReportsTheFirstFailure) {
    TaskCompletionSource<int> sources[3];
    Task<std::vector<int>> all = WhenAll(
        std::vector<Task<int>>{sources[0].GetTask(), sources[1].GetTask(), sources[2].GetTask()});
    Task<std::tuple<int, std::string>> pair =
        WhenAll(sources[1].GetTask(), Task<std::string>::FromResult("b"));
    Task<std::size_t> any =
        WhenAny(std::vector<Task<int>>{sources[0].GetTask(), sources[1].GetTask()});
    // Source 2 gets 20, then source 1 gets 10, then source 0 gets 0. WhenAny gives index 1 because
    // source 1 finishes before source 0; source 2 is not among its tasks.
    for (int i : {2, 1, 0}) {
        sources[i].TrySetResult(i * 10);
        frames.Step();
    }
    EXPECT_EQ(all.Result(), (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(pair.Result(), std::make_tuple(10, std::string("b")));
    EXPECT_EQ(any.Result(), 1u);

    TaskCompletionSource<> a, b, c;
    Task<void> failing = WhenAll(a.GetTask(), b.GetTask(), c.GetTask());
    c.TrySetException(std::make_exception_ptr(std::runtime_error("third in order")));
    b.TrySetCancelled();
    frames.Step();
    EXPECT_TRUE(failing.IsPending());  // waits for every task
    a.TrySetException(std::make_exception_ptr(std::runtime_error("first in order")));
    frames.Step();
    ASSERT_TRUE(failing.IsFaulted());
    try {
        failing.Result();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first in order");  // not the first to fail
    }
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompleted());

    // StepUntil counts from the start of the test: 3 frames in the loop and 2 for the failing
    // tasks make 5, and the slowest wait, 0.3 s, adds 3.
    Task<void> delays = WhenAll(Delay(0.3), DelayRealtime(0.1), CompletedTask());
    EXPECT_EQ(frames.StepUntil([&] { return delays.IsDone(); }, 10), 8);  // 5 frames above
    EXPECT_TRUE(WhenAny(std::vector<Task<int>>{}).Exception());
}

TEST_F(WaitsTest, PostedWorkFromAnotherThreadRunsOnTheNextDrain) {
    std::vector<std::string> ran;
    std::thread worker([&] {
        TaskScheduler::Current().Post([&] { ran.push_back("first"); });
        TaskScheduler::Current().Post([] { throw std::runtime_error("bad work"); });
        TaskScheduler::Current().Post([&] { ran.push_back("second"); });
    });
    // With the worker joined, all three posts have been made, so an empty list shows that Post
    // merely queues the work.
    worker.join();
    EXPECT_TRUE(ran.empty());
    // Set up before the step, because the error is logged while the queue is drained. The throwing
    // item must not keep "second" from running.
    LogCapture log;
    frames.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad work"));
}

}  // namespace
}  // namespace engine
