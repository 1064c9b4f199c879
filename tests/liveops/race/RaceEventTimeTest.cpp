/*
 * Checks the time service at the edges of its three spans: the join window of 86,400 s, the
 * iteration of 259,200 s and the joined race of 14,400 s. The clock is set to a second on or next
 * to an edge and the answers are compared. Whether joining is available is decided by Tick, so a
 * test ticks after moving the clock, while the joined race is judged from the current time without
 * one.
 */
#include <gtest/gtest.h>

#include "tests/liveops/race/RaceRig.h"

namespace game::race_test {
namespace {

// The join window at the start of each three-day iteration, counted from the remote stamp.
TEST(RaceEventTime, TheJoinWindowOpensAndClosesOnceAtItsEdges) {
    // The window takes in its first second but not its last edge: at 86,399 s one second is left,
    // at 86,400 s it is closed. At 259,200 s the next iteration begins with its full length ahead.
    RaceRig rig;
    int opened = 0;
    int closed = 0;
    engine::ScopedSubscription onOpen(rig.time->OnJoinAvailable(), [&opened] { ++opened; });
    engine::ScopedSubscription onClose(rig.time->OnJoinUnavailable(), [&closed] { ++closed; });

    rig.At(RaceRig::kStamp + 86'399);
    EXPECT_FALSE(rig.time->IsJoinAvailable()) << "undecided before the first tick";
    rig.time->Tick();
    EXPECT_TRUE(rig.time->IsJoinAvailable());
    EXPECT_EQ(rig.time->GetJoinAvailabilitySecondsLeft(), 1);
    EXPECT_EQ(opened, 1);

    rig.At(RaceRig::kStamp + 86'400);
    rig.time->Tick();
    // A second tick in the same state, which must not raise the closing event again.
    rig.time->Tick();
    EXPECT_FALSE(rig.time->IsJoinAvailable());
    EXPECT_EQ(rig.time->GetJoinAvailabilitySecondsLeft(), 0);
    EXPECT_EQ(closed, 1);

    rig.At(RaceRig::kStamp + 259'200);
    rig.time->Tick();
    EXPECT_TRUE(rig.time->IsJoinAvailable());
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(rig.time->GetCurrentIterationStartTime(), RaceRig::kStamp + 259'200);
    EXPECT_EQ(rig.time->GetIterationSecondsLeft(), 259'200);
}

TEST(RaceEventTime, AStampOfZeroKeepsTheWindowOpenWithTheIterationStartingNow) {
    RaceRig rig;
    rig.Remote().raceEventStartTimeStamp = 0;
    for (const double later : {0.0, 86'400.0 * 10}) {
        // The shifts add up, so the second pass is ten days on, more than three iterations, and
        // the window is still open.
        rig.After(later);
        rig.time->Tick();
        EXPECT_TRUE(rig.time->IsJoinAvailable()) << later;
        EXPECT_EQ(rig.time->GetCurrentIterationStartTime(), rig.Now()) << later;
    }
}

TEST(RaceEventTime, AStampAheadOfNowCountsAsInsideTheWindow) {
    RaceRig rig;
    rig.Remote().raceEventStartTimeStamp = rig.Now() + 5000;
    rig.time->Tick();
    EXPECT_TRUE(rig.time->IsJoinAvailable());
    // The time left runs to the end of the window that begins at the stamp, so it exceeds the
    // window's own length by the 5,000 s still to go.
    EXPECT_EQ(rig.time->GetJoinAvailabilitySecondsLeft(), 86'400 + 5000);
}

// The race is joined with one second of the window left and runs on after it closes. At exactly
// 14,400 s it is still active with 0 s left; it is over one second later, although its finish time
// is the 14,400 s mark.
TEST(RaceEventTime, ARaceJoinedJustBeforeTheWindowClosesRunsItsFullLength) {
    RaceRig rig;
    rig.At(RaceRig::kStamp + 86'399);
    rig.Join();
    ASSERT_TRUE(rig.Record().isPlayerJoined);
    rig.After(14'400);
    rig.time->Tick();
    EXPECT_FALSE(rig.time->IsJoinAvailable());
    EXPECT_TRUE(rig.time->IsLastJoinedEventActive());
    EXPECT_EQ(rig.time->GetEventSecondsLeft(), 0);
    EXPECT_FALSE(rig.time->IsJoinedEventOver());
    rig.After(1);
    EXPECT_TRUE(rig.time->IsJoinedEventOver());
    EXPECT_EQ(rig.time->GetLastJoinedEventFinishTime(), RaceRig::kStamp + 86'399 + 14'400);
}

// The testing overrides take effect at once and their resets read the remote values again.
TEST(RaceEventTime, ForcedLengthsApplyAtOnceAndResetToTheRemoteOnes) {
    RaceRig rig;
    rig.At(RaceRig::kStamp + 600);
    rig.Join();
    rig.time->ForceSetEventDuration(300);
    EXPECT_TRUE(rig.time->IsLastJoinedEventActive());
    rig.After(301);
    EXPECT_TRUE(rig.time->IsJoinedEventOver());

    // The clock is now 901 s into the iteration, past the forced 500 s window, so the next tick
    // closes it. It is still within the forced 1,000 s iteration, whose start therefore stays at
    // the stamp; the delay is what the window leaves over, 1,000 - 500.
    rig.time->ForceSetEventJoinAvailabilityDuration(500);
    rig.time->Tick();
    EXPECT_FALSE(rig.time->IsJoinAvailable());
    rig.time->ForceSetEventIterationDuration(1000);
    EXPECT_EQ(rig.time->DelayDuration(), 500);
    EXPECT_EQ(rig.time->GetCurrentIterationStartTime(), RaceRig::kStamp);

    // Changed before the reset, so a reset that merely put back the old length would show. With
    // 7,200 s the race joined 301 s ago is running again.
    rig.Remote().raceEventDuration = 7200;
    rig.time->ResetEventDuration();
    rig.time->ResetEventJoinAvailabilityDuration();
    rig.time->ResetEventIterationDuration();
    EXPECT_EQ(rig.time->EventDuration(), 7200);
    EXPECT_EQ(rig.time->JoinAvailabilityDuration(), 86'400);
    EXPECT_EQ(rig.time->IterationDuration(), 259'200);
    EXPECT_EQ(rig.time->DelayDuration(), 172'800);
    EXPECT_FALSE(rig.time->IsJoinedEventOver());
}

}  // namespace
}  // namespace game::race_test
