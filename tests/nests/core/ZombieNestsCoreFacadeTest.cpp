/*
 * Drives whole nest runs through the core facade and checks what each step leaves in the save
 * record, the stock, the piggy bank, the analytics lists and the journal of scene loads. A start
 * writes the unfinished nest and loads the nest scene; finishing, failing or abandoning removes
 * that record and loads the hub. Area completion waits for the hub load, so the tests must call
 * FinishLoad on the maps double after a win to see it. The rig's doubles keep their state through
 * a test, which is why some tests clear the change list midway.
 */
#include <gtest/gtest.h>

#include "tests/nests/core/NestsCoreRig.h"

namespace game::nests_test {
namespace {

class ZombieNestsCoreFacadeTest : public ::testing::Test, protected NestsCoreRig {
protected:
    ZombieNestsCoreFacadeTest() {
        core.InitializeAsync().Forget();
        // Three masks cover one paid start at a price of 2 but not a second, since only 1 is left.
        stock.Set("ZombieNestsGasMask", 3);
    }
    // A whole won run of `level`, up to the hub being loaded.
    void Win(int level) {
        // The true argument makes the start free, so repeated wins use up no masks.
        core.StartZombieNest(level, true, -1);
        core.FinishZombieNest();
        maps.FinishLoad();
    }
};

struct SeedCase {
    int level;
    int customSeed;
    std::uint32_t seed;
};

TEST_F(ZombieNestsCoreFacadeTest, AStartStoresTheLevelAndItsSeedAndLoadsTheNest) {
    // A custom seed of -1 asks for the level's own seed, which gives 50 for level 1 and 2 for
    // level 2. Other values are taken as they are, so 0 is a real seed and not a request for the
    // default.
    for (const SeedCase& c :
         {SeedCase{1, -1, 50U}, SeedCase{2, -1, 2U}, SeedCase{7, 321, 321U}, SeedCase{1, 0, 0U}}) {
        // No run is ended between passes, so each start overwrites the previous one. The journal
        // therefore holds four nest loads and no hub load.
        core.StartZombieNest(c.level, true, c.customSeed);
        ASSERT_TRUE(Nests().UnfinishedNest.has_value());
        EXPECT_EQ(Nests().UnfinishedNest->level, c.level);
        EXPECT_EQ(Nests().UnfinishedNest->seed, c.seed);
    }
    EXPECT_TRUE(globalProgress.IsNestsActive());
    EXPECT_EQ(flow.journal, std::vector<std::string>(4, "load nest"));
    EXPECT_EQ(stock.Amount("ZombieNestsGasMask"), 3);
}

TEST_F(ZombieNestsCoreFacadeTest, AStartReplacesASavedRun) {
    core.StartZombieNest(3, true, -1);
    // Progress is planted straight in the record and in a barrel, so the second start has
    // something to wipe even though level and seed are the same.
    Nests().UnfinishedNest->collectedMutagen = 120;
    save.SetMutagenInBarrel("b1", 40);
    core.StartZombieNest(3, true, -1);
    EXPECT_EQ(Nests().UnfinishedNest->collectedMutagen, 0);
    EXPECT_FALSE(save.HasAmountOfMutagenInBarrel("b1"));
}

TEST_F(ZombieNestsCoreFacadeTest, APaidStartSpendsTheEntryPriceOrStartsNothing) {
    Balance().levelEnterPrice = 2;
    core.StartZombieNest(1, false, -1);
    EXPECT_EQ(stock.changes,
              (std::vector<std::string>{"ZombieNestsGasMask -2 zombie_nests_enter_level"}));
    // Ending the first run leaves the record empty, so the second start is judged on its own. The
    // price is not returned: 3 - 2 = 1 mask remains, which is below 2.
    core.FailZombieNest();

    core.StartZombieNest(1, false, -1);
    EXPECT_FALSE(Nests().UnfinishedNest.has_value());
    EXPECT_FALSE(globalProgress.IsNestsActive());
    EXPECT_EQ(stock.Amount("ZombieNestsGasMask"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the nest is not started"));
    // The refused start adds no second nest load; the two entries belong to the first run alone.
    EXPECT_EQ(flow.journal, (std::vector<std::string>{"load nest", "load hub"}));
}

TEST_F(ZombieNestsCoreFacadeTest, AWonRunPaysTheLevelCompletesItAndLeavesForTheHub) {
    core.StartZombieNest(1, false, -1);
    // Drops the entry price from the list, so the next check sees the reward alone.
    stock.changes.clear();
    core.FinishZombieNest();
    EXPECT_EQ(stock.changes, (std::vector<std::string>{"Mutagen 200 zombie_nests_level_complete"}));
    // The reward goes to the piggy bank as well as to the stock, 200 in both.
    EXPECT_EQ(BankAmounts(), (std::vector<int>{200}));
    EXPECT_EQ(Nests().CompletedZombieNestsLevels, (std::vector<int>{1}));
    EXPECT_FALSE(Nests().UnfinishedNest.has_value());
    EXPECT_FALSE(globalProgress.IsNestsActive());
    EXPECT_EQ(flow.journal, (std::vector<std::string>{"load nest", "load hub"}));
    maps.FinishLoad();
    // The rig has no scene UI, so this error is the visible sign that the map was asked for once
    // the hub had loaded.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no scene UI to open the nests map in"));

    // With the run gone, a second finish is only logged and must not pay again: the stock stays at
    // 200 and no further scene load is journalled.
    core.FinishZombieNest();
    EXPECT_EQ(log.Count("Can't finish nest while it's not active"), 1);
    EXPECT_EQ(stock.Amount("Mutagen"), 200);
    core.FailZombieNest();
    core.ContinueZombieNest();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't fail nest while it's not active"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't continue nest while it's not active"));
    EXPECT_EQ(flow.journal.size(), 2U);
}

TEST_F(ZombieNestsCoreFacadeTest, ALostRunPaysNothingAndDropsItsMutagen) {
    core.StartZombieNest(1, false, -1);
    // 150 is below level 1's total of 200, so it is kept in full and would show up if a loss paid
    // it out.
    globalProgress.AddCollectedMutagenToCurrentNest(150);
    stock.changes.clear();
    core.FailZombieNest();
    EXPECT_TRUE(stock.changes.empty());
    EXPECT_TRUE(Nests().CompletedZombieNestsLevels.empty());
    EXPECT_FALSE(Nests().UnfinishedNest.has_value());
    EXPECT_EQ(piggyBank.GetTotalMutagen(), 0);
}

// A run whose level could not be built: gone as if never started, and the hub loads with no
// nests map to open after it.
TEST_F(ZombieNestsCoreFacadeTest, AnAbandonedRunIsDroppedWithoutRewardOrEventForTheHub) {
    core.StartZombieNest(1, false, -1);
    globalProgress.AddCollectedMutagenToCurrentNest(150);
    stock.changes.clear();
    core.AbandonZombieNest();
    EXPECT_TRUE(stock.changes.empty());
    EXPECT_TRUE(Nests().CompletedZombieNestsLevels.empty());
    EXPECT_FALSE(Nests().UnfinishedNest.has_value());
    EXPECT_FALSE(globalProgress.IsNestsActive());
    EXPECT_EQ(piggyBank.GetTotalMutagen(), 0);
    // Abandoning differs from failing here: it sends neither a failed nor a completed event.
    EXPECT_TRUE(analytics.failed.empty());
    EXPECT_TRUE(analytics.completed.empty());
    EXPECT_EQ(flow.journal, (std::vector<std::string>{"load nest", "load hub"}));
    EXPECT_FALSE(maps.hubLoaded);
}

TEST_F(ZombieNestsCoreFacadeTest, TheAreaCompletesOnceWhenTheHubIsBackAfterItsLastLevel) {
    // The area has ten levels, so nine wins leave it one short.
    for (int level = 1; level <= 9; ++level) {
        Win(level);
    }
    EXPECT_TRUE(Nests().CompletedZombieNestsAreas.empty());
    core.StartZombieNest(10, true, -1);
    core.FinishZombieNest();
    // Finishing level 10 is not enough by itself. The area is stored during FinishLoad, when the
    // hub is back.
    EXPECT_TRUE(Nests().CompletedZombieNestsAreas.empty());
    maps.FinishLoad();
    EXPECT_EQ(Nests().CompletedZombieNestsAreas, (std::vector<int>{1}));
    // Replaying the last level loads the hub again but must not add area 1 a second time.
    Win(10);
    EXPECT_EQ(Nests().CompletedZombieNestsAreas, (std::vector<int>{1}));
}

TEST_F(ZombieNestsCoreFacadeTest, AContinuedRunKeepsItsRecordAndSendsItsEvents) {
    core.StartZombieNest(2, true, 77);
    Nests().UnfinishedNest->collectedMutagen = 90;
    save.SetMutagenInBarrel("b1", 12);
    // A restart: the flag is memory only.
    globalProgress.SetNestActive(false, false);
    // The record still exists while the active flag is down. Failing in this state drops the
    // record but sends no failed event.
    core.FailZombieNest();
    EXPECT_TRUE(analytics.failed.empty());
    ASSERT_FALSE(Nests().UnfinishedNest.has_value());

    // The failed run took its record with it, so the same state is built again before continuing.
    core.StartZombieNest(2, true, 77);
    Nests().UnfinishedNest->collectedMutagen = 90;
    save.SetMutagenInBarrel("b1", 12);
    globalProgress.SetNestActive(false, false);
    // Continuing raises the flag again and, unlike a start, leaves seed, collected mutagen and
    // barrels as they were saved.
    core.ContinueZombieNest();
    EXPECT_TRUE(globalProgress.IsNestsActive());
    EXPECT_EQ(Nests().UnfinishedNest->seed, 77U);
    EXPECT_EQ(Nests().UnfinishedNest->collectedMutagen, 90);
    EXPECT_EQ(save.GetMutagenInBarrel("b1"), 12);
    core.FinishZombieNest();
    ASSERT_EQ(analytics.completed.size(), 1U);
    EXPECT_EQ(analytics.completed[0].Seed, 77);
    EXPECT_EQ(analytics.completed[0].CollectedMutagen, 90);
}

TEST_F(ZombieNestsCoreFacadeTest, TheEventsCarryTheRunsFigures) {
    power.combatPower = 700;
    core.StartZombieNest(3, true, -1);
    ASSERT_EQ(analytics.started.size(), 1U);
    EXPECT_EQ(analytics.started[0].Seed, 3);
    EXPECT_EQ(analytics.started[0].Level, 3);
    EXPECT_EQ(analytics.started[0].RequiredCombatPower, 445);
    EXPECT_EQ(analytics.started[0].PlayerCombatPower, 700);
    Nests().UnfinishedNest->collectedResources.emplace_back("Wood", 4, false);
    Nests().UnfinishedNest->revivesAmount = 2;
    // The bank is 100 short of its 2400 capacity. Level 3 pays 200, so 100 fills it and 100 goes
    // into the next bank of 5000, which gives one full bank and the progress "100:5000". The
    // figures thus include the reward of the run just finished.
    Nests().PiggyBanks = {{1, 0, 2300, 0}};
    core.FinishZombieNest();
    ASSERT_EQ(analytics.completed.size(), 1U);
    const ZombieNestCompletedData& completed = analytics.completed[0];
    EXPECT_EQ(completed.CollectedResources,
              (std::vector<std::pair<std::string, int>>{{"Wood", 4}}));
    EXPECT_EQ(completed.Revives, 2);
    EXPECT_EQ(completed.FullPiggyBanks, 1);
    EXPECT_EQ(completed.LastPiggyBankProgress, "100:5000");
}

}  // namespace
}  // namespace game::nests_test
