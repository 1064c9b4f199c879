/*
 * Each event test subscribes small handlers that append to a vector or bump a counter, raises the
 * event, and then compares what was recorded with the expected order or number. Several handlers
 * change the event while it is being raised, which pins the rule that a raise walks the list as it
 * stood when it began. The last test does the same for the log, comparing what a capture and an
 * observer saw of the same lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(EventTest, RaisesInSubscriptionOrderAndCountsDuplicates) {
    Event<int> event;
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Raise(1);
    // The id removes just the first of two handlers that write the same text. The later one keeps
    // its place behind b, so the second raise gives b2 before a2.
    event.Unsubscribe(a);
    event.Unsubscribe(12345);  // absent: nothing happens
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1", "b2", "a2"}));
}

TEST(EventTest, ChangesDuringRaiseApplyFromTheNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference because the first handler is subscribed before this id exists; the
    // handler reads it only when the event is raised.
    SubscriptionId second = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe([&] { calls.push_back("late"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // Drops the pending "late" handler too, so the raise after it records nothing.
    event.Clear();
    event.Raise();
    EXPECT_TRUE(calls.empty());
}

// Subscribing alone during a raise must not grow the list being walked (a reallocation would
// leave the raise reading freed entries).
TEST(EventTest, SubscriptionsAddedDuringRaiseWaitForTheNextRaise) {
    Event<> event;
    int late = 0;
    int second = 0;
    event.Subscribe([&] {
        for (int i = 0; i < 64; ++i) {
            event.Subscribe([&] { ++late; });
        }
    });
    event.Subscribe([&] { ++second; });
    event.Raise();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(late, 0);
    event.Raise();
    // The first handler runs again in this raise and adds another 64, which wait in turn;
    // otherwise the count would pass 64.
    EXPECT_EQ(late, 64);
}

TEST(EventTest, ClearDuringRaiseFinishesTheCapturedList) {
    Event<> event;
    int calls = 0;
    event.Subscribe([&] {
        ++calls;
        event.Clear();
    });
    event.Subscribe([&] { ++calls; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(EventTest, ExceptionReachesTheRaiserAndEndsThatRaise) {
    Event<> event;
    int after = 0;
    event.Subscribe([] { throw std::runtime_error("boom"); });
    event.Subscribe([&] { ++after; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, ScopedAndOwnedSubscriptionsEndWithTheirOwner) {
    Event<> event;
    int calls = 0;
    {
        ScopedSubscription scoped(event, [&] { ++calls; });
        event.Raise();
    }
    auto owner = std::make_unique<Lifetime>();
    event.Subscribe(owner->Watch(), [&] { calls += 10; });
    event.Raise();
    owner.reset();
    event.Raise();
    // The scoped handler adds 1 in the first raise and the owned one 10 in the second; the third
    // finds neither.
    EXPECT_EQ(calls, 11);
}

TEST(EventTest, ASubscriptionOutlivingItsEventEndsQuietly) {
    int calls = 0;
    // Declared outside the block so that the event is destroyed first.
    ScopedSubscription outliving;
    {
        Event<> event;
        outliving = ScopedSubscription(event, [&] { ++calls; });
        event.Raise();
    }
    outliving.Reset();  // the event is gone: nothing to detach from
    EXPECT_EQ(calls, 1);
}

TEST(LogTest, CaptureCollectsLinesAndObserversSeeThem) {
    std::vector<std::string> seen;
    const int id = log::AddObserver([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) {
            seen.emplace_back(m);
        }
    });
    LogCapture capture;
    log::Info("[Info] hello");
    log::Error("[Error] broken");
    log::RemoveObserver(id);
    log::Error("[Error] unseen");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "hello"));
    EXPECT_EQ(capture.Count("[Error]"), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"[Error] broken"}));
}

}  // namespace
}  // namespace engine
