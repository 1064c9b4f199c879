#include "engine/tasks/Settled.h"

#include <gtest/gtest.h>

#include <functional>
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

TEST(Settled, AFaultRaisedByTheMapFaultsTheMappedTask) {
    testing::FrameDriver frames;
    const Task<int> mapped =
        Then(Task<int>::FromResult(1), [](int) -> int { throw std::logic_error("bad map"); });
    ASSERT_TRUE(mapped.IsFaulted());
    EXPECT_THROW(mapped.Result(), std::logic_error);
}

}  // namespace
}  // namespace engine
