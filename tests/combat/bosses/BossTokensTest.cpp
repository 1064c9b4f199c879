/*
 * Checks how boss tickets are refilled from the time since the last reset, with a clock the test
 * sets by hand. A test puts a time into the saved reset field, calls Start to launch the refill
 * routine and step one frame, then compares the stock, the number of ticket events and the reset
 * time left behind. The limit and the period come from the mutable balance, so a test changes them
 * before it starts the refill.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "combat/bosses/BossTokensService.h"
#include "config/balance/BossesBalance.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "config/time/ResetGrid.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "support/DailyRefillDoubles.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

// In seconds. kMidnight is exactly 19,676 of these days, which is what puts it on a UTC midnight.
constexpr std::int64_t kDay = 86'400;
// Resets fall on UTC midnights; this is one of them.
constexpr std::int64_t kMidnight = 1'700'006'400;

using Runner = test_support::CurrentRoutineRunner;
using test_support::ResettingClock;

class TicketStock final : public test_support::FakeInventory {
public:
    Resource* GetResource(const std::string& key) override {
        return key == "BossToken" ? tokens.get() : nullptr;
    }
    // Replaced whole by tests that need another starting amount; GetResource reads the pointer at
    // the call, so the service is given the new one.
    std::unique_ptr<Resource> tokens = std::make_unique<Resource>("BossToken", 0);
};

class Unlocks final : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override {
        return unlocked && feature == FeatureTypeId::Bosses;
    }
    bool unlocked = true;
};

class BossTokensTest : public ::testing::Test {
protected:
    // The clock starts at noon, half a day from either boundary, and the subscription counts
    // ticket events in given.
    BossTokensTest() {
        engine::Time::ResetForTests();
        clock.SetNow(kMidnight + kDay / 2);
        tokens.OnTokensGiven().Subscribe([this] { ++given; });
    }
    ~BossTokensTest() override {
        // Routines and continuations are dropped here, before the members they may use are
        // destroyed.
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }
    BossesBalance& Balance() { return configs.service.RemoteGameConfig().bossesBalance; }
    std::int64_t& LastReset() { return saves.LoadData<ExpeditionsSaveData>()->lastTicketResetTime; }
    // A start of the refill (boot or a scene change) and one frame of it.
    void Start() {
        // Initialize starts the routine and the world step lets it run, so tests can check the
        // result right after Start.
        tokens.Initialize();
        test_support::StepWorld(world, 1.0F / 60.0F);
    }

    engine::LogCapture log;
    engine::World world;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    ResettingClock clock;
    Runner runner;
    TicketStock stock;
    Unlocks unlocks;
    // Declared after the fakes it is built from, because members are constructed in this order.
    BossTokensService tokens{saves, runner, clock, stock, configs.service, unlocks};
    int given = 0;
};

// One row: days away, tickets held before, the limit, and the tickets expected afterwards.
struct Absence {
    double days;
    int held;
    int cap;
    int after;
};

TEST_F(BossTokensTest, AnAbsenceGivesATicketPerDayRoundedHalfToEvenUpToTheCap) {
    const Absence cases[] = {
        {3.4, 0, 2, 2},                  // the third attempt stops at the cap
        {2.5, 0, 5, 2},                  // 2.5 rounds to 2
        {3.5, 0, 5, 4}, {3.4, 5, 2, 5},  // a stock above the cap gets nothing
        {1.0, 1, 2, 2},
    };
    for (const Absence& c : cases) {
        SCOPED_TRACE(c.days);
        Balance().bossTokensLimit = c.cap;
        stock.tokens = std::make_unique<Resource>("BossToken", c.held);
        given = 0;
        const std::int64_t now = kMidnight + kDay / 2;
        // The halves survive the conversion to seconds: 2.5 days is exactly 216,000, so the row
        // really tests a tie. It rounds to 2, while 3.5 rounds to 4.
        LastReset() = now - static_cast<std::int64_t>(c.days * kDay);
        Start();
        EXPECT_EQ(stock.tokens->Amount(), c.after);
        // With 3.4 days, none held and a limit of 2, three tickets are due but two are given, so
        // two events are expected. Holding 5 with a limit of 2 expects none.
        EXPECT_EQ(given, c.after - c.held) << "one event per ticket";
        EXPECT_EQ(LastReset(), now) << "the grant starts a new period";
    }
}

TEST_F(BossTokensTest, ABoundaryReachedWithinHalfADayGivesNothingButMovesTheReset) {
    clock.SetNow(kMidnight + kDay / 24);
    LastReset() = kMidnight - kDay / 12;  // 22:00, three hours ago
    Start();
    EXPECT_EQ(stock.tokens->Amount(), 0);
    // Three hours is 0.125 of a day and rounds to no ticket, yet midnight has passed, so the
    // period restarts at 01:00.
    EXPECT_EQ(LastReset(), kMidnight + kDay / 24);

    clock.SetNow(kMidnight + kDay + kDay / 24);  // the next boundary, a day later
    Start();
    EXPECT_EQ(stock.tokens->Amount(), 1);
}

TEST_F(BossTokensTest, TheClockStartsOnTheFirstQueryAndIsSavedEvenWhileLocked) {
    unlocks.unlocked = false;
    Start();
    EXPECT_EQ(LastReset(), clock.now.ToUnixSeconds());
    // Looks in the stored document's text and not in the live record, so the new reset time must
    // really have been written.
    EXPECT_NE(saves.documents.at(ExpeditionsSaveData::Type().Key()).find("lastTicketResetTime"),
              std::string::npos);

    clock.SetNow(clock.now.ToUnixSeconds() + 3 * kDay);
    Start();
    EXPECT_EQ(stock.tokens->Amount(), 0) << "nothing while the feature is locked";
    unlocks.unlocked = true;
    Start();
    // The locked start left the saved reset alone, so three days are still owed here and the limit
    // cuts them to 2.
    EXPECT_EQ(stock.tokens->Amount(), 2) << "then every day since the saved reset, capped";
}

TEST_F(BossTokensTest, RestartsReplaceTheRoutineWithoutLosingOrDoublingATicket) {
    LastReset() = clock.now.ToUnixSeconds() - kDay;
    Start();
    Start();
    Start();
    // The first start pays the one day owed and moves the reset, which leaves nothing for the next
    // two.
    EXPECT_EQ(stock.tokens->Amount(), 1);
    EXPECT_EQ(runner.started, 3);
    // Half a second of frames would reveal a replaced routine that was still running and paying.
    test_support::RunWorldFrames(world, 30, 1.0F / 60.0F);
    EXPECT_EQ(stock.tokens->Amount(), 1);
    EXPECT_GT(tokens.GetTimeToNextTicket(), engine::TimeSpan::Zero());
}

TEST_F(BossTokensTest, ABrokenSavedResetTimeOrPeriodIsLoggedAndReplaced) {
    const std::int64_t now = clock.now.ToUnixSeconds();
    // One time lies three days ahead and the other far in the past. Asking for the remaining time
    // is enough to replace either with the current time; no Start is needed.
    for (const std::int64_t saved : {now + 3 * kDay, std::int64_t{-99'999'999'999'999}}) {
        LastReset() = saved;
        EXPECT_GT(tokens.GetTimeToNextTicket(), engine::TimeSpan::Zero());
        EXPECT_EQ(LastReset(), now);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lastTicketResetTime"));

    Balance().bossTicketsResetInDays = 0;
    LastReset() = now - kDay;
    Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bossTicketsResetInDays"));
    EXPECT_EQ(stock.tokens->Amount(), 1) << "a period of one day is used";
    // Further frames must not pay again, as a period of zero taken literally could.
    test_support::RunWorldFrames(world, 10, 1.0F / 60.0F);
    EXPECT_EQ(stock.tokens->Amount(), 1);
}

}  // namespace
}  // namespace game
