#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/Cancellation.h"

namespace engine {
namespace {

TEST(CancellationTest, CancelRunsRegisteredCallbacksOnceInOrder) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> calls;
    CancellationRegistration removed;
    auto first = token.Register([&] {
        calls.push_back("first");
        removed.Dispose();  // a callback may unregister a later one
    });
    removed = token.Register([&] { calls.push_back("removed"); });
    auto third = token.Register([&] { throw std::runtime_error("callback failed"); });
    auto fourth = token.Register([&] { calls.push_back("fourth"); });
    {
        auto scoped = token.Register([&] { calls.push_back("scoped"); });
    }

    LogCapture log;
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "fourth"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "callback failed"));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledError);

    auto late = token.Register([&] { calls.push_back("late"); });  // runs at once
    EXPECT_EQ(calls.back(), "late");

    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
}

TEST(CancellationTest, LinkedSourceFollowsAnyParentUntilDisposed) {
    for (int cancelled = 0; cancelled < 2; ++cancelled) {
        CancellationTokenSource parents[2];
        auto linked =
            CancellationTokenSource::CreateLinked({parents[0].Token(), parents[1].Token()});
        parents[cancelled].Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested());
        EXPECT_FALSE(parents[1 - cancelled].IsCancellationRequested());
    }

    CancellationTokenSource parent;
    auto disposed = CancellationTokenSource::CreateLinked({parent.Token()});
    disposed.Dispose();
    disposed.Cancel();  // no-op once disposed
    parent.Cancel();
    EXPECT_FALSE(disposed.IsCancellationRequested());
    EXPECT_FALSE(disposed.Token().CanBeCanceled());

    auto already = CancellationTokenSource::CreateLinked({parent.Token()});
    EXPECT_TRUE(already.IsCancellationRequested());
}

TEST(CancellationTest, RecreateCancelsTheOldSourceAndStartsAFreshOne) {
    CancellationTokenSource source;
    CancellationTokenSource copy = source;  // copies are handles to one source
    CancellationToken oldToken = source.Token();
    source.Recreate();
    EXPECT_TRUE(oldToken.IsCancellationRequested());
    EXPECT_TRUE(copy.IsCancellationRequested() && copy.IsDisposed());
    EXPECT_FALSE(source.IsCancellationRequested());
    EXPECT_FALSE(source.IsDisposed());
}

}  // namespace
}  // namespace engine
