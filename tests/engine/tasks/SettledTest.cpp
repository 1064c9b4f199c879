#include "engine/tasks/Settled.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "FrameDriver.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

// A mapped task must end as its source did: a cancellation stays a cancellation (not a
// fault), a fault keeps its very error, and the map runs only on a value.
TEST(Settled, ThenPassesEachOutcomeThroughAsItIs) {
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> finish;
        TaskStatus expected;
    };
    const auto fault = std::make_exception_ptr(std::runtime_error("unreadable"));
    const Case cases[] = {
        {"value", [](auto& source) { source.TrySetResult(20); }, TaskStatus::Completed},
        {"fault", [&](auto& source) { source.TrySetException(fault); }, TaskStatus::Faulted},
        {"cancellation", [](auto& source) { source.TrySetCancelled(); }, TaskStatus::Cancelled},
    };
    for (const bool finishedFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (finishedFirst ? ", finished first" : ", later"));
            testing::FrameDriver frames;
            TaskCompletionSource<int> source;
            int mapped = 0;
            if (finishedFirst) {
                c.finish(source);
            }
            const Task<std::string> result = Then(source.GetTask(), [&](int value) {
                ++mapped;
                return std::to_string(value + 1);
            });
            if (!finishedFirst) {
                EXPECT_TRUE(result.IsPending());
                c.finish(source);
                frames.Step();
            }
            ASSERT_EQ(result.Status(), c.expected);
            EXPECT_EQ(mapped, c.expected == TaskStatus::Completed ? 1 : 0);
            if (c.expected == TaskStatus::Completed) {
                EXPECT_EQ(result.Result(), "21");
            }
            if (c.expected == TaskStatus::Faulted) {
                EXPECT_EQ(result.Exception(), fault);
            }
        }
    }
}

// What a coroutine saw through the checked awaits, and whether anything was raised into it.
struct Seen {
    TaskStatus settled = TaskStatus::Pending;
    std::optional<bool> completed;
    bool raised = false;
};

Task<void> AwaitChecked(Task<int> task, Seen& seen) {
    const Task<int> done = co_await Settle(task);
    seen.settled = done.Status();
    try {
        seen.completed = co_await UnlessCancelled(task);
    } catch (const std::runtime_error&) {
        seen.raised = true;
    }
}

// A cancellation must be read, not raised: the coroutine goes on after both awaits; only a
// real fault reaches it as an exception, and only through UnlessCancelled.
TEST(Settled, CheckedAwaitsReadACancellationAndRaiseOnlyAFault) {
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> finish;
        TaskStatus settled;
        std::optional<bool> completed;
        bool raised;
    };
    const Case cases[] = {
        {"value", [](auto& source) { source.TrySetResult(3); }, TaskStatus::Completed, true, false},
        {"cancellation", [](auto& source) { source.TrySetCancelled(); }, TaskStatus::Cancelled,
         false, false},
        {"fault",
         [](auto& source) {
             source.TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
         },
         TaskStatus::Faulted, std::nullopt, true},
    };
    for (const bool finishedFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (finishedFirst ? ", finished first" : ", later"));
            testing::FrameDriver frames;
            TaskCompletionSource<int> source;
            if (finishedFirst) {
                c.finish(source);
            }
            Seen seen;
            const Task<void> awaiting = AwaitChecked(source.GetTask(), seen);
            if (!finishedFirst) {
                EXPECT_EQ(seen.settled, TaskStatus::Pending);
                c.finish(source);
                frames.Step();
            }
            ASSERT_TRUE(awaiting.IsCompleted());
            EXPECT_EQ(seen.settled, c.settled);
            EXPECT_EQ(seen.completed, c.completed);
            EXPECT_EQ(seen.raised, c.raised);
        }
    }
}

TEST(Settled, AFaultRaisedByTheMapFaultsTheMappedTask) {
    testing::FrameDriver frames;
    const Task<int> mapped =
        Then(Task<int>::FromResult(1), [](int) -> int { throw std::logic_error("bad map"); });
    ASSERT_TRUE(mapped.IsFaulted());
    EXPECT_THROW(mapped.Result(), std::logic_error);
}

}  // namespace
}  // namespace engine
