#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

class TaskTest : public ::testing::Test {
protected:
    testing::FrameDriver frames;
};

// Counts destructions so tests can see a coroutine's locals unwind.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Task<int> Add(Task<int> a, Task<int> b) {
    co_return co_await a + co_await b;
}

Task<int> Throwing(Task<int> input) {
    co_await input;
    throw std::runtime_error("boom");
}

Task<void> Cancelling(Task<int> input) {
    co_await input;
    throw OperationCanceledError();
}

TEST_F(TaskTest, ResultsAndFailuresPropagateThroughAwait) {
    TaskCompletionSource<int> source;
    Task<int> sum = Add(source.GetTask(), Task<int>::FromResult(2));
    Task<int> fault = Throwing(source.GetTask());
    Task<void> cancel = Cancelling(source.GetTask());
    Task<int> outer = Add(sum, fault);
    EXPECT_TRUE(sum.IsPending());
    EXPECT_THROW(sum.Result(), std::logic_error);

    source.TrySetResult(40);
    // Finishing only queues the awaiters; nothing resumes inline.
    EXPECT_TRUE(sum.IsPending());
    TaskScheduler::Current().RunContinuations();

    EXPECT_EQ(sum.Result(), 42);
    EXPECT_TRUE(fault.IsFaulted());
    EXPECT_TRUE(cancel.IsCancelled());
    EXPECT_TRUE(outer.IsFaulted());
    EXPECT_THROW(outer.Result(), std::runtime_error);
    EXPECT_TRUE(IsCancellation(cancel.Exception()));
    EXPECT_FALSE(IsCancellation(fault.Exception()));
}

TEST_F(TaskTest, ReadyMadeTasksAndSourceOutcomes) {
    LogCapture log;  // the faulted task below is never observed
    EXPECT_TRUE(CompletedTask().IsCompleted());
    EXPECT_EQ(Task<int>::FromResult(7).Result(), 7);
    EXPECT_EQ(Task<int>().Result(), 0);
    EXPECT_TRUE(
        Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))).IsFaulted());
    EXPECT_TRUE(
        Task<void>::FromException(std::make_exception_ptr(OperationCanceledError())).IsCancelled());

    TaskCompletionSource<std::string> source;
    EXPECT_TRUE(source.TrySetResult("first"));
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_FALSE(source.TrySetCancelled());
    EXPECT_EQ(source.GetTask().Result(), "first");

    Task<int> orphan;
    {
        TaskCompletionSource<int> dropped;
        orphan = dropped.GetTask();
    }
    EXPECT_TRUE(orphan.IsCancelled());  // nobody can finish it any more
}

TEST_F(TaskTest, ManyAwaitersResumeInFifoOrder) {
    TaskCompletionSource<> source;
    std::vector<int> order;
    auto awaiter = [&](int id) -> Task<void> {
        co_await source.GetTask();
        order.push_back(id);
    };
    for (int id = 0; id < 4; ++id) {
        awaiter(id).Forget();
    }
    source.TrySetResult();
    EXPECT_TRUE(order.empty());
    frames.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

Task<int> Chain(int depth, Task<int> root) {
    if (depth == 0) {
        co_return co_await root;
    }
    co_return co_await Chain(depth - 1, root) + 1;
}

TEST_F(TaskTest, LongAwaitChainsUnwindWithoutRecursion) {
    TaskCompletionSource<int> source;
    Task<int> top = Chain(3000, source.GetTask());
    source.TrySetResult(0);
    TaskScheduler::Current().RunContinuations();
    EXPECT_EQ(top.Result(), 3000);
}

TEST_F(TaskTest, ForgottenFailuresAreLoggedButCancellationsAreNot) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        bool logged;
    };
    const Case cases[] = {
        {"fault", std::make_exception_ptr(std::runtime_error("forgotten boom")), true},
        {"cancellation", std::make_exception_ptr(OperationCanceledError("forgotten stop")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        TaskCompletionSource<> source;
        auto work = [](Task<void> input) -> Task<void> { co_await input; };
        work(source.GetTask()).Forget();
        source.TrySetException(c.error);
        frames.Step();
        EXPECT_EQ(log.Contains(LogLevel::Error, "forgotten"), c.logged);
        EXPECT_EQ(log.Entries().size(), c.logged ? 1u : 0u);
    }
}

TEST_F(TaskTest, UnobservedFaultIsLoggedWhenTheLastCopyGoes) {
    LogCapture log;
    { Task<int>::FromException(std::make_exception_ptr(std::runtime_error("lost"))); }
    {
        Task<int> seen =
            Task<int>::FromException(std::make_exception_ptr(std::runtime_error("seen")));
        EXPECT_TRUE(seen.Exception());
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lost"));
    EXPECT_FALSE(log.Contains("seen"));
}

TEST_F(TaskTest, ResetDestroysSuspendedCoroutinesWithoutResumingThem) {
    int destroyed = 0;
    bool resumed = false;
    TaskCompletionSource<> source;
    auto waiting = [&](Task<void> input) -> Task<void> {
        Guard guard{&destroyed};
        co_await input;
        resumed = true;
    };
    Task<void> onSource = waiting(source.GetTask());
    Task<void> onDelay = waiting(Delay(5.0));
    Task<void> onPending = waiting(onDelay);  // waits on a coroutine that waits on the scheduler

    TaskScheduler::Current().Reset();
    EXPECT_EQ(destroyed, 2);  // the delay's waiter and the one awaiting it
    EXPECT_TRUE(onDelay.IsCancelled());
    EXPECT_TRUE(onPending.IsCancelled());
    EXPECT_TRUE(onSource.IsPending());  // still owned by its source

    source.TrySetResult();
    TaskScheduler::Current().Reset();
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace engine
