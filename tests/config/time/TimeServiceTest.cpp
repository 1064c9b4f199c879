/*
 * Tests the game clock: where its time comes from, when periodic resets fall due, the weekday
 * helpers, and pausing through the time scale. The clock holds a pair of server time and real-time
 * stamp and counts on from it, so tests move time with BeginFrame or rebuild the service with
 * BuildAt. Two families of reset methods are covered, and they answer differently exactly on a
 * boundary. The later tests raise focus and scene events by hand to see what the service listens
 * to, and until when.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "config/time/TimeRig.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "foundation/frame/FocusListener.h"
#include "foundation/utils/TimeHelper.h"

namespace time_test {
namespace {

using engine::DayOfWeek;
using engine::TimeSpan;
using ::testing::ElementsAre;

class TimeServiceTest : public ::testing::Test {
protected:
    TimeRig rig;
};

TEST_F(TimeServiceTest, NowCountsRealTimeFromTheCachedServerTime) {
    engine::LogCapture log;
    // Moves real time off zero before the service caches its stamp, so a clock that forgot to
    // subtract the stamp would read 100 seconds too much.
    engine::Time::BeginFrame(100.0F);
    TimeService& time = rig.Build(1'700'000'000);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "[CacheServerTime] CachedServerTime: 1700000000, cachedTimeStamp: "
                             "100, timeCached: True"));
    EXPECT_TRUE(time.ServerTimeReceived());
    EXPECT_TRUE(time.HasConnection());
    rig.network.SetReachable(false);  // a server time without a network is no connection
    EXPECT_FALSE(time.HasConnection());
    rig.network.SetReachable(true);

    // Real time is now 160.5, less the stamp of 100 gives 60.5 seconds since the server answered.
    engine::Time::BeginFrame(60.5F);
    const engine::DateTime cached = engine::DateTime::FromUnixSeconds(1'700'000'000);
    EXPECT_EQ(time.Now(), cached + TimeSpan::FromSeconds(60.5));
    time.SetDebugTime(TimeSpan::FromHours(-2));
    EXPECT_EQ(time.Now(), cached + TimeSpan::FromSeconds(60.5) - TimeSpan::FromHours(2));
    EXPECT_EQ(rig.server.requests, 1);  // reading the clock does not ask the server
    // 1'700'000'000 is 22:13:20 UTC; plus 60.5 seconds and minus two hours makes 20:14:20.5, and
    // the format drops the half second.
    EXPECT_EQ(Helper::Time().GetFormattedDateTimeNow(), "2023/11/14 20:14:20");
}

TEST_F(TimeServiceTest, WithoutAServerTimeTheClockKeepsTheLastPairOrStartsFromDeviceUtc) {
    // The fraction of .75 is dropped when the device time is cached as whole seconds.
    rig.wallClock.Set(1'600'000'000.75);
    rig.wallClock.SetLocalOffset(3 * 3600.0);  // a local reading would be three hours ahead
    TimeService& time = rig.Build(-1);
    EXPECT_FALSE(time.ServerTimeReceived());
    EXPECT_FALSE(time.HasConnection());
    EXPECT_EQ(time.CachedServerTime(), 1'600'000'000);

    engine::Time::BeginFrame(10.0F);
    rig.server.answers = {1'700'000'000};
    // Regaining focus asks the server again; this answer replaces the device time and is stamped
    // at real time 10.
    FocusListener::OnApplicationFocused().Raise(true);
    EXPECT_TRUE(time.HasConnection());
    EXPECT_EQ(time.Now(), engine::DateTime::FromUnixSeconds(1'700'000'000));

    engine::Time::BeginFrame(5.0F);
    FocusListener::OnApplicationFocused().Raise(false);  // losing focus asks nothing
    EXPECT_EQ(rig.server.requests, 2);
    // The script is empty, so the request yields -1. The connection counts as lost, but the pair
    // stamped at 10 is kept and reads five seconds later at 15.
    FocusListener::OnApplicationFocused().Raise(true);  // no answer: the pair keeps counting
    EXPECT_EQ(rig.server.requests, 3);
    EXPECT_FALSE(time.HasConnection());
    EXPECT_EQ(time.Now(), engine::DateTime::FromUnixSeconds(1'700'000'005));
}

TEST_F(TimeServiceTest, AServerTimeThatIsNoUnixTimeIsLoggedAndCountsAsNoAnswer) {
    TimeService& time = rig.Build(1'700'000'000);
    for (int garbage : {0, -7}) {
        engine::LogCapture log;
        rig.server.answers = {garbage};
        // A refused answer must leave the earlier cached time in place, as the last check of the
        // loop shows.
        time.ForceTryCacheTime();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::to_string(garbage))) << garbage;
        EXPECT_FALSE(time.ServerTimeReceived()) << garbage;
        EXPECT_EQ(time.CachedServerTime(), 1'700'000'000) << garbage;
    }
}

TEST_F(TimeServiceTest, TimeUntilTheNextAnchoredReset) {
    struct Case {
        engine::DateTime now;
        int days;
        TimeSpan expected;
    };
    // Exactly on a boundary the answer is a full period, not zero: midnight gives one day and
    // Monday seven. In the last case March 5 is 8828 days after the anchor, which leaves 2 when
    // divided by 3. It is thus the third day of its period, with 12 hours left at noon.
    const Case cases[] = {
        {Utc(2024, 3, 5, 23, 59, 30), 1, TimeSpan::FromSeconds(30)},
        {Utc(2024, 3, 5), 1, TimeSpan::FromDays(1)},
        {Utc(2024, 3, 10), 7, TimeSpan::FromDays(1)},  // Sunday; weeks start on Mondays
        {Utc(2024, 3, 11), 7, TimeSpan::FromDays(7)},
        {Utc(2024, 3, 5, 12), 3, TimeSpan::FromHours(12)},  // three-day periods from 2000/01/03
    };
    for (const Case& c : cases) {
        TimeService& time = rig.BuildAt(c.now);
        EXPECT_EQ(time.GetTimeUntilResetV2(c.days), c.expected)
            << c.now.Format("yyyy/MM/dd HH:mm:ss");
    }
}

TEST_F(TimeServiceTest, AnAnchorAheadOfNowStillGivesTheNextBoundary) {
    // The anchor also sets the time of day, so daily resets now fall at 06:00, and from 23:59:30
    // the next one is 6 hours and 30 seconds away.
    rig.remote.config.unixTimeStamp = Utc(2024, 3, 6, 6).ToUnixSeconds();
    TimeService& time = rig.BuildAt(Utc(2024, 3, 5, 23, 59, 30));
    EXPECT_EQ(time.GetTimeUntilResetV2(1), TimeSpan::FromSeconds(6 * 3600 + 30));
    // A last reset one second after the 06:00 boundary of March 5 waits for March 6; one at 23:00
    // on March 4 has that boundary behind it.
    EXPECT_FALSE(time.DailyResetTimeReached(Utc(2024, 3, 5, 6, 0, 1).ToUnixSeconds()));
    EXPECT_TRUE(time.DailyResetTimeReached(Utc(2024, 3, 4, 23).ToUnixSeconds()));
}

TEST_F(TimeServiceTest, AResetIsReachedOnlyOnceItsBoundaryIsStrictlyBeforeNow) {
    const std::int64_t today = Utc(2024, 3, 5).ToUnixSeconds();
    const std::int64_t monday = Utc(2024, 3, 4).ToUnixSeconds();
    struct Case {
        engine::DateTime now;
        bool daily;
        bool weekly;
    };
    // From a last reset on March 5 the daily boundary is March 6 at midnight. Half a second past
    // it still counts as not reached, since the comparison works in whole seconds; one second past
    // does. The weekly boundary of March 11 behaves the same.
    const Case cases[] = {
        {Utc(2024, 3, 5, 23, 59, 59), false, false},
        {Utc(2024, 3, 6), false, false},
        {Utc(2024, 3, 6) + TimeSpan::FromMilliseconds(500), false, false},
        {Utc(2024, 3, 6, 0, 0, 1), true, false},
        {Utc(2024, 3, 11), true, false},
        {Utc(2024, 3, 11, 0, 0, 1), true, true},
    };
    for (const Case& c : cases) {
        TimeService& time = rig.BuildAt(c.now);
        const std::string at = c.now.Format("yyyy/MM/dd HH:mm:ss.fff");
        EXPECT_EQ(time.DailyResetTimeReached(today), c.daily) << at;
        EXPECT_EQ(time.WeeklyResetTimeReached(monday), c.weekly) << at;
    }
}

TEST_F(TimeServiceTest, ResetsOfNoDaysAreLoggedAndNeverReached) {
    TimeService& time = rig.BuildAt(Utc(2024, 3, 5, 12));
    engine::LogCapture log;
    EXPECT_FALSE(time.ResetTimeReachedV2(Utc(2024, 3, 1).ToUnixSeconds(), 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ResetTimeReachedV2 days is 0"));
    EXPECT_EQ(time.GetTimeUntilResetV2(0), TimeSpan::Zero());
    EXPECT_EQ(time.GetTimeUntilReset(0, {}), TimeSpan::Zero());
    EXPECT_FALSE(time.ResetTimeReached(Utc(2024, 3, 1).ToUnixSeconds(), 0));
    // Each of the four calls above logs exactly once.
    EXPECT_EQ(log.Count("days is"), 4);
}

TEST_F(TimeServiceTest, TickBasedResetsAreExactRightAtABoundary) {
    struct Case {
        engine::DateTime now;
        TimeSpan expected;
    };
    // Unlike the V2 method, a time right on the boundary gives zero here. TimeSpan(1) is a single
    // tick, the smallest step, and even that already counts toward the next day.
    const Case cases[] = {
        {Utc(2024, 3, 6), TimeSpan::Zero()},  // a boundary is its own reset date
        {Utc(2024, 3, 6) + TimeSpan::FromMilliseconds(1),
         TimeSpan::FromDays(1) - TimeSpan::FromMilliseconds(1)},
        {Utc(2024, 3, 6) + TimeSpan(1), TimeSpan::FromDays(1) - TimeSpan(1)},
        {Utc(2024, 3, 6) - TimeSpan::FromMilliseconds(1), TimeSpan::FromMilliseconds(1)},
    };
    for (const Case& c : cases) {
        TimeService& time = rig.BuildAt(c.now);
        EXPECT_EQ(time.GetTimeUntilReset(1, {}), c.expected)
            << c.now.Format("yyyy/MM/dd HH:mm:ss.fffffff");
    }
    TimeService& time = rig.BuildAt(Utc(2024, 3, 6, 12));
    // Weeks end at Monday midnight whatever hour the given date has: from Wednesday noon it is 4
    // days and 12 hours to March 11.
    EXPECT_EQ(time.GetTimeUntilReset(7, Utc(2024, 3, 6, 12)), TimeSpan::FromHours(4 * 24 + 12));
    EXPECT_EQ(time.GetTimeUntilReset(1, Utc(2024, 3, 1)), TimeSpan::Zero());  // never negative
}

TEST_F(TimeServiceTest, TickBasedResetReachedComparesTheNextResetWithTheLastOne) {
    TimeService& time = rig.BuildAt(Utc(2024, 3, 6, 10));
    // Now belongs to the reset of March 7 for days and of March 11 for weeks. A reset is reached
    // if the last one leads to an earlier date: 23:00 on March 5 leads to March 6, while one
    // second into March 6 leads to March 7 as well.
    EXPECT_TRUE(time.ResetTimeReached(0, 1));
    EXPECT_TRUE(time.ResetTimeReached(Utc(2024, 3, 5, 23).ToUnixSeconds(), 1));
    EXPECT_FALSE(time.ResetTimeReached(Utc(2024, 3, 6, 0, 0, 1).ToUnixSeconds(), 1));
    EXPECT_FALSE(time.ResetTimeReached(Utc(2024, 3, 4, 0, 0, 1).ToUnixSeconds(), 7));
    EXPECT_TRUE(time.ResetTimeReached(Utc(2024, 3, 3, 23).ToUnixSeconds(), 7));
}

TEST_F(TimeServiceTest, SpansMeasuredAgainstNow) {
    const engine::DateTime now = Utc(2024, 3, 6, 10);
    TimeService& time = rig.BuildAt(now);
    // None of these spans is cut off at zero: a start in the future or an expired duration comes
    // out negative, for example 600 - 700 = -100.
    EXPECT_EQ(time.TimePassedSince(now.ToUnixSeconds() + 3600), -3600);
    EXPECT_EQ(time.TimePassedSince(now.ToUnixSeconds() - 90), 90);
    EXPECT_DOUBLE_EQ(time.GetSecondsLeft(now.AddSeconds(-700), 600), -100.0);
    EXPECT_EQ(time.GetRemainingTimeAfter(now.AddSeconds(-100), 600), TimeSpan::FromSeconds(500));
    EXPECT_EQ(time.GetRemainingTimeAfter(now, 60, now.AddSeconds(90)), TimeSpan::FromSeconds(-30));
}

TEST_F(TimeServiceTest, ClosestDayOfWeekLiesWithinThreeDays) {
    TimeService& time = rig.BuildAt(Utc(2024, 3, 5));
    struct Case {
        engine::DateTime now;
        DayOfWeek target;
        engine::DateTime expected;
    };
    // The step is the difference of the day numbers, Sunday being 0, wrapped by 7 when it falls
    // outside -3 to 3. The same weekday gives a step of 0, so 09:30 today is returned even at
    // 15:00.
    const Case cases[] = {
        {Utc(2024, 3, 10, 15), DayOfWeek::Thursday, Utc(2024, 3, 7, 9, 30)},    // +4 becomes -3
        {Utc(2024, 3, 10, 15), DayOfWeek::Wednesday, Utc(2024, 3, 13, 9, 30)},  // +3 stays
        {Utc(2024, 3, 9, 15), DayOfWeek::Monday, Utc(2024, 3, 11, 9, 30)},      // -5 becomes +2
        {Utc(2024, 3, 6, 15), DayOfWeek::Sunday, Utc(2024, 3, 3, 9, 30)},       // -3 stays
        {Utc(2024, 3, 6, 15), DayOfWeek::Wednesday, Utc(2024, 3, 6, 9, 30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(time.GetClosestDayOfWeek(c.now, c.target, 9, 30), c.expected)
            << c.now.Format("yyyy/MM/dd") << " to " << static_cast<int>(c.target);
    }
}

TEST_F(TimeServiceTest, DayOfWeekRangesAndTheNextTimeOfADay) {
    TimeService& time = rig.BuildAt(Utc(2024, 3, 5));
    // Fixes the range from Saturday 00:01 to Monday 00:01, so the checks below vary only the
    // moment.
    const auto weekend = [&](engine::DateTime now) {
        return time.IsInDayOfWeekRange(now, DayOfWeek::Saturday, 0, 1, DayOfWeek::Monday, 0, 1);
    };
    EXPECT_TRUE(weekend(Utc(2024, 3, 10, 12)));  // Sunday noon
    EXPECT_TRUE(weekend(Utc(2024, 3, 9, 0, 1)));
    EXPECT_TRUE(weekend(Utc(2024, 3, 11, 0, 0)));
    EXPECT_FALSE(weekend(Utc(2024, 3, 11, 0, 1)));  // the end is not part of the range
    EXPECT_FALSE(weekend(Utc(2024, 3, 8, 23, 59)));
    // The end day comes before the start day in the week: the end lies in the next week.
    EXPECT_TRUE(time.IsInDayOfWeekRange(Utc(2024, 3, 9, 12), DayOfWeek::Friday, 18, 0,
                                        DayOfWeek::Tuesday, 6, 0));

    EXPECT_EQ(time.GetNextTimeForDay(Utc(2024, 3, 5, 20), DayOfWeek::Tuesday, 8, 15),
              Utc(2024, 3, 5, 8, 15));  // today, although it has passed
    // From Tuesday, Monday is six days ahead, so the search runs on into the next week.
    EXPECT_EQ(time.GetNextTimeForDay(Utc(2024, 3, 5, 20), DayOfWeek::Monday, 8, 15),
              Utc(2024, 3, 11, 8, 15));
    EXPECT_EQ(time.GetNextTimeForDay(Utc(2024, 3, 10, 20), DayOfWeek::Monday, 0, 0),
              Utc(2024, 3, 11));
}

// Collects callbacks and pause events in one list, which lets the tests check their order relative
// to each other.
class PauseTest : public TimeServiceTest {
protected:
    PauseTest() {
        rig.Build(1'700'000'000);
        rig.service->OnGamePausedChanged().Subscribe(
            [this](bool paused) { calls.push_back(paused ? "event paused" : "event resumed"); });
    }
    std::function<void()> Note(std::string text) {
        // The text is captured by value, because a faded pause calls back frames later, when the
        // argument is long gone.
        return [this, text] { calls.push_back(text); };
    }

    std::vector<std::string> calls;
};

TEST_F(PauseTest, AnInstantPauseSetsTheSmallestPositiveScaleAndCallsBackFirst) {
    rig.service->PauseGame(0.0F, Note("callback"));
    // The bit pattern 1 is the smallest positive float. Comparing bits tells it apart from 0 even
    // where float arithmetic treats such tiny values as zero.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(engine::Time::TimeScale()), 0x00000001U);
    EXPECT_TRUE(rig.service->GameIsPaused());
    EXPECT_THAT(calls, ElementsAre("callback", "event paused"));

    rig.service->ResumeGame(0.0F);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0F);
    EXPECT_FALSE(rig.service->GameIsPaused());
    EXPECT_THAT(calls, ElementsAre("callback", "event paused", "event resumed"));
}

TEST_F(PauseTest, AFadedPauseRunsOnRealTimeAndEndsOnThePauseScale) {
    rig.service->PauseGame(1.0F, Note("callback"));
    // Half a second into a one-second fade: the scale is on its way down, but neither the callback
    // nor the event has fired.
    rig.loop.RunFrames(5, 0.1F);
    EXPECT_GT(engine::Time::TimeScale(), 0.0F);
    EXPECT_LT(engine::Time::TimeScale(), 1.0F);
    EXPECT_FALSE(rig.service->GameIsPaused());
    EXPECT_TRUE(calls.empty());

    // Eleven frames make 1.1 seconds, safely past the end. The frames count in real time; in
    // scaled time the fade would slow itself down as the scale fell.
    rig.loop.RunFrames(6, 0.1F);
    EXPECT_EQ(engine::Time::TimeScale(), engine::Mathf::Epsilon);
    EXPECT_TRUE(rig.service->GameIsPaused());
    EXPECT_THAT(calls, ElementsAre("callback", "event paused"));
}

TEST_F(PauseTest, ANewPauseOrResumeReplacesARunningFade) {
    rig.service->PauseGame(1.0F, Note("pause callback"));
    rig.loop.RunFrames(3, 0.1F);
    rig.service->ResumeGame(0.0F);
    // Two more seconds outlast the one-second fade, so a fade that had survived the resume would
    // have paused the game and added its callback to the list.
    rig.loop.RunFrames(20, 0.1F);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0F);
    EXPECT_FALSE(rig.service->GameIsPaused());
    EXPECT_THAT(calls, ElementsAre("event resumed"));
}

TEST_F(PauseTest, AStartingSceneChangeResumesAtOnce) {
    rig.service->PauseGame(0.0F);
    // Raised by hand in place of a real scene change; the resume has to happen within this call,
    // as no frame runs before the checks.
    rig.scenes.started.Raise();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0F);
    EXPECT_FALSE(rig.service->GameIsPaused());
}

TEST_F(TimeServiceTest, ForceTryCacheTimeRebootsOutsideTheIntroOnly) {
    TimeService& time = rig.Build(1'700'000'000);
    int refreshes = 0;
    time.OnConnectionStateRefresh().Subscribe([&] { ++refreshes; });

    rig.scenes.sceneName = "Intro";
    rig.server.answers = {1'700'000'100};
    time.ForceTryCacheTime();
    EXPECT_EQ(time.CachedServerTime(), 1'700'000'100);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(rig.states.reboots, 0);

    rig.scenes.sceneName = "CampHub";
    // The script is used up, so this request gets no time, yet the refresh event still fires and,
    // outside the Intro, the state machine reboots.
    time.ForceTryCacheTime();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(rig.states.reboots, 1);
}

TEST_F(TimeServiceTest, DisposalStopsListeningAndADestroyedServiceLeavesTheHelper) {
    TimeService& time = rig.Build(1'700'000'000);
    EXPECT_TRUE(time.InitializeAsync().IsCompleted());
    time.Dispose();
    // The count stays at the one request from Build, which shows that the focus event no longer
    // reaches the service.
    FocusListener::OnApplicationFocused().Raise(true);
    EXPECT_EQ(rig.server.requests, 1);
    time.PauseGame(0.0F);
    // Pausing still works after Dispose, but a starting scene no longer resumes the game.
    rig.scenes.started.Raise();
    EXPECT_TRUE(time.GameIsPaused());

    // Destroying the service, not disposing it, is what this step checks: the global helper must
    // then throw instead of using a dead object.
    rig.service.reset();
    EXPECT_THROW(Helper::Time().GetFormattedDateTimeNow(), std::logic_error);
}

}  // namespace
}  // namespace time_test
