/*
 * Exercises the stored debug offset that moves the game clock, together with the remote setting
 * that permits it. Each test sets the setting and a saved offset of five hours, runs
 * InitializeAsync as start-up, and then reads both the clock and the stored value. The two are
 * checked apart, because an offset can be stored without being applied.
 */
#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/time/DebugTimeService.h"
#include "config/time/TimeRig.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/utils/DebugToolsBuild.h"
#include "support/FakeSaveDataService.h"

namespace time_test {
namespace {

constexpr int kStart = 1'700'000'000;
// A player build never shifts the clock.
constexpr bool kTools = ASHCAMP_DEBUG_TOOLS;

// The constructor body runs after `debug` is built, so the setting and the saved offset are in
// place only from then on; the service has to pick them up in InitializeAsync.
struct DebugClock {
    explicit DebugClock(int debugEnabled) {
        remote.config.debugEnabled = debugEnabled;
        saves.LoadData<DebugSaveData>()->debugTime = engine::TimeSpan::FromHours(5);
    }

    TimeRig rig;
    test_support::FakeSaveDataService saves;
    config_test::FixedRemote remote;
    // Members initialise in declaration order: the clock is built here from `rig` and must exist
    // before `debug` takes it.
    TimeService& time = rig.Build(kStart);
    DebugTimeService debug{saves, time, remote};
};

TEST(DebugTimeService, TheStoredOffsetMovesTheClockFromStartAndOnEveryChange) {
    if (!kTools) {
        GTEST_SKIP() << "a build without the debug tools";
    }
    DebugClock clock(1);
    int changes = 0;
    clock.debug.OnDebugTimeChanged().Subscribe([&] { ++changes; });

    EXPECT_TRUE(clock.debug.InitializeAsync().IsCompleted());
    EXPECT_EQ(clock.time.DebugTime(), engine::TimeSpan::FromHours(5));
    EXPECT_EQ(clock.time.Now(),
              engine::DateTime::FromUnixSeconds(kStart) + engine::TimeSpan::FromHours(5));
    // Applying the saved offset at start-up is not a change, so the listener subscribed above has
    // not been called.
    EXPECT_EQ(changes, 0);

    clock.debug.SaveDebugTime(engine::TimeSpan::FromDays(-2));
    // The new offset replaces the old one: the clock is at minus two days, not at minus two days
    // plus five hours.
    EXPECT_EQ(clock.time.DebugTime(), engine::TimeSpan::FromDays(-2));
    EXPECT_EQ(clock.debug.GetDebugTime(), engine::TimeSpan::FromDays(-2));
    EXPECT_EQ(changes, 1);
    const std::string& stored = clock.saves.documents[DebugSaveData::Type().Key()];
    EXPECT_NE(stored.find("-2.00:00:00"), std::string::npos) << stored;
}

// An edited save must not shift the clock where the maker's values do not enable debugging;
// values that land after start-up apply the offset at the next frame.
TEST(DebugTimeService, OnlyAnEnabledConfigurationShiftsTheClock) {
    struct Case {
        int atStart;
        int landed;
        bool shifted;
    };
    // Only the value 1 enables debugging; 2 and -1 do not. In {0, 1} the clock starts unshifted
    // and gains five hours at the Tick after the value lands. In {1, 1} the later Ticks must leave
    // it at five hours, not add them again.
    for (const Case c : {Case{0, 0, false}, Case{2, 2, false}, Case{0, 1, true}, Case{1, 1, true},
                         Case{-1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.atStart << " then " << c.landed);
        DebugClock clock(c.atStart);
        EXPECT_TRUE(clock.debug.InitializeAsync().IsCompleted());
        EXPECT_EQ(clock.time.DebugTime(),
                  kTools && c.atStart == 1 ? engine::TimeSpan::FromHours(5) : engine::TimeSpan());
        // A frame passes with the starting value, so a refusal seen here must not stop the later
        // value from taking effect.
        clock.debug.Tick();
        clock.remote.config.debugEnabled = c.landed;
        clock.debug.Tick();
        EXPECT_EQ(clock.time.DebugTime(),
                  kTools && c.shifted ? engine::TimeSpan::FromHours(5) : engine::TimeSpan());
        EXPECT_EQ(clock.debug.GetDebugTime(), engine::TimeSpan::FromHours(5));
    }
}

// Needs no skip for builds without debug tools, as the clock stays unshifted in both kinds of
// build.
TEST(DebugTimeService, ADisabledConfigurationStoresANewOffsetWithoutApplyingIt) {
    DebugClock clock(0);
    EXPECT_TRUE(clock.debug.InitializeAsync().IsCompleted());
    clock.debug.SaveDebugTime(engine::TimeSpan::FromDays(1));
    EXPECT_EQ(clock.debug.GetDebugTime(), engine::TimeSpan::FromDays(1));
    EXPECT_EQ(clock.time.DebugTime(), engine::TimeSpan());
    EXPECT_EQ(clock.time.Now(), engine::DateTime::FromUnixSeconds(kStart));
}

}  // namespace
}  // namespace time_test
