/*
 * Checks how gas masks refill with time and whether enough are held to enter a level. Initialize
 * followed by one world frame compares the stored reset time with the test clock, grants masks up
 * to the limit and moves the reset time. The tests steer this by setting the clock, the stored
 * time, the stock and the unlock flag before that frame.
 */
#include <gtest/gtest.h>

#include "support/WorldFrames.h"
#include "tests/nests/core/NestsCoreRig.h"

namespace game::nests_test {
namespace {

constexpr std::int64_t kDay = test_support::ResettingClock::kDay;

class ZombieNestsGasMasksTest : public ::testing::Test, protected NestsCoreRig {
protected:
    ZombieNestsGasMasksTest() {
        // Counts grants as they are raised, which the stock alone cannot show once it has reached
        // the limit.
        gasMasks.OnResourceGiven().Subscribe([this] { ++given; });
    }
    std::int64_t& LastReset() { return Nests().lastGasMaskResetTime; }
    // A start of the refill (boot or a scene change) and one frame of it.
    void Start() {
        gasMasks.Initialize();
        test_support::StepWorld(world, 1.0F / 60.0F);
    }
    int given = 0;
};

TEST_F(ZombieNestsGasMasksTest, TheFirstReadStoresNowAndAPeriodLaterTheMasksRefill) {
    Start();
    EXPECT_EQ(LastReset(), clock.now.ToUnixSeconds());
    EXPECT_EQ(stock.Amount("ZombieNestsGasMask"), 0);
    // The stored time is now, yet only half a day is left: the wait runs to a day boundary and not
    // a full day from the stored moment.
    EXPECT_EQ(gasMasks.GetTimeToNextGasMask().TotalSeconds(), kDay / 2.0);

    clock.SetNow(kMidnight + kDay + kDay / 2);
    Start();
    EXPECT_EQ(stock.Amount("ZombieNestsGasMask"), 3);
    EXPECT_EQ(stock.changes,
              (std::vector<std::string>{"ZombieNestsGasMask 3 gas_mask_distribution"}));
    EXPECT_EQ(LastReset(), clock.now.ToUnixSeconds());
    EXPECT_TRUE(gasMasks.IsLimitReached());
}

struct Absence {
    double days;
    int held;
    int after;
    int grants;
};

TEST_F(ZombieNestsGasMasksTest, AnAbsenceTriesAGrantPerDayEachCappedByTheLimit) {
    // After 3.4 days with no masks, the first grant fills up to 3 and the later tries find the
    // limit reached, so one grant is raised. A stock of 5 is above the limit and is neither cut
    // nor added to.
    for (const Absence& c : {Absence{1.0, 2, 3, 1}, Absence{1.0, 5, 5, 0}, Absence{3.4, 0, 3, 1},
                             Absence{2.0, 1, 3, 1}}) {
        SCOPED_TRACE(c.days);
        // The cases share one fixture, so the counter has to start from zero for each.
        given = 0;
        stock.Set("ZombieNestsGasMask", c.held);
        const std::int64_t now = kMidnight + kDay / 2;
        clock.SetNow(now);
        LastReset() = now - static_cast<std::int64_t>(c.days * kDay);
        Start();
        EXPECT_EQ(stock.Amount("ZombieNestsGasMask"), c.after);
        EXPECT_EQ(given, c.grants);
    }
}

TEST_F(ZombieNestsGasMasksTest, NothingIsGivenWhileTheNestsAreLocked) {
    unlocks.unlocked = false;
    LastReset() = clock.now.ToUnixSeconds() - 5 * kDay;
    Start();
    EXPECT_EQ(stock.Amount("ZombieNestsGasMask"), 0);
    unlocks.unlocked = true;
    // The days missed while locked still count. A plain frame after unlocking is enough, without
    // another Initialize.
    test_support::StepWorld(world, 1.0F / 60.0F);
    EXPECT_EQ(stock.Amount("ZombieNestsGasMask"), 3);
}

TEST_F(ZombieNestsGasMasksTest, APeriodUnderADayAndAResetTimeFarAheadAreRepaired) {
    Balance().gasMasksResetInDays = 0.25;
    // Thirty days ahead would block refills for a month, so the stored time is replaced by now.
    LastReset() = clock.now.ToUnixSeconds() + 30 * kDay;
    Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gasMasksResetInDays 0.250000 is under 1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "more than a period ahead"));
    EXPECT_EQ(LastReset(), clock.now.ToUnixSeconds());
    EXPECT_EQ(gasMasks.GetTimeToNextGasMask().TotalSeconds(), kDay / 2.0);
}

TEST_F(ZombieNestsGasMasksTest, EnteringNeedsTheEntryPriceInMasks) {
    Balance().levelEnterPrice = 2;
    stock.Set("ZombieNestsGasMask", 1);
    EXPECT_FALSE(gasMasks.IsEnoughGasMasksToEnter(1));
    EXPECT_FALSE(gasMasks.IsEnoughGasMasksToEnter(300));
    // Holding exactly the price is enough; one mask less is refused.
    stock.Set("ZombieNestsGasMask", 2);
    EXPECT_TRUE(gasMasks.IsEnoughGasMasksToEnter(1));
    EXPECT_EQ(gasMasks.GetLimit(), 3);
}

}  // namespace
}  // namespace game::nests_test
