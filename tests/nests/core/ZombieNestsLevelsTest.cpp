/*
 * Checks the order in which levels and areas complete, the combat power limits, and the mutagen a
 * level gives with and without boosters. Completion is kept in the save lists, and the next level
 * is worked out from them, so a test sets its scene by completing levels in turn or by writing the
 * list directly. Rewards go through the global progress, which spends boosters from the stock and
 * fills the piggy bank.
 */
#include <gtest/gtest.h>

#include "tests/nests/core/NestsCoreRig.h"

namespace game::nests_test {
namespace {

class ZombieNestsLevelsTest : public ::testing::Test, protected NestsCoreRig {
protected:
    void CompleteUpTo(int last) {
        // Must count upwards from 1, because a level that is not the next one is ignored.
        for (int level = 1; level <= last; ++level) {
            levels.CompleteLevel(level);
        }
    }
};

TEST_F(ZombieNestsLevelsTest, LevelsCompleteStrictlyInTurn) {
    EXPECT_EQ(levels.GetLastUncompletedLevelNumber(), 1);
    EXPECT_EQ(levels.GetLastUncompletedAreaNumber(), 1);
    CompleteUpTo(3);
    // Raised by hand so the test can tell an accepted completion, which lowers it, from an ignored
    // one, which leaves it.
    Nests().LastLevelCompletionProcessed = true;

    // Level 5 skips 4 and level 2 is already done, so neither changes the list or the flag.
    levels.CompleteLevel(5);
    levels.CompleteLevel(2);
    EXPECT_EQ(Nests().CompletedZombieNestsLevels, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Nests().LastLevelCompletionProcessed);

    levels.CompleteLevel(4);
    // The repeat finds 5 as the next level and adds no second 4.
    levels.CompleteLevel(4);
    EXPECT_EQ(Nests().CompletedZombieNestsLevels, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(Nests().LastLevelCompletionProcessed);

    levels.CompleteLevel(-1);
    levels.CompleteArea(-2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Zombie Nests level number can\u2019t be lower than zero"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Zombie Nests area number can\u2019t be lower than zero"));
    EXPECT_TRUE(Nests().CompletedZombieNestsAreas.empty());
}

TEST_F(ZombieNestsLevelsTest, AnAreaCompletesOnceAfterItsLastLevel) {
    CompleteUpTo(9);
    EXPECT_FALSE(levels.CanCompleteArea(1));
    EXPECT_TRUE(levels.IsLevelInCurrentArea(10));
    levels.CompleteLevel(10);
    EXPECT_TRUE(levels.IsAreaLevelsCompleted(1));
    EXPECT_TRUE(levels.CanCompleteArea(1));
    // Completed levels only make the area ready; this call stores it. Afterwards it cannot be
    // completed again, although its levels still count as done.
    levels.CompleteArea(1);
    EXPECT_FALSE(levels.CanCompleteArea(1));
    EXPECT_EQ(levels.GetLastUncompletedAreaNumber(), 2);
    EXPECT_TRUE(levels.IsLevelInCurrentArea(11));
    EXPECT_FALSE(levels.IsLevelInCurrentArea(10));
}

TEST_F(ZombieNestsLevelsTest, AreaPicturesCycleFromTheSecond) {
    // Over these areas the result equals area % 3 + 1, so area 3 is back at picture 1.
    const std::vector<int> expected{1, 2, 3, 1, 2};
    for (int area = 0; area < 5; ++area) {
        EXPECT_EQ(levels.CalculateAreaWidgetNumber(area), expected[static_cast<std::size_t>(area)]);
    }
}

TEST_F(ZombieNestsLevelsTest, AutoCompleteReachesTheLastLevelWithinEightyPercentOfThePower) {
    power.combatPower = 1000;
    // Entry is allowed up to level 7 at full power, but auto-complete uses only 80 percent of it,
    // 800 of 1000, and stops at 5. Starting from 6 finds no level within reach and answers 0.
    EXPECT_EQ(levels.GetLastLevelForAutoComplete(1), 5);
    EXPECT_EQ(levels.GetLastLevelForAutoComplete(6), 0);
    EXPECT_EQ(levels.GetLastLevelForAutoComplete(0), 0);
    EXPECT_TRUE(levels.IsEnoughCombatPowerToEnter(7));
    EXPECT_FALSE(levels.IsEnoughCombatPowerToEnter(8));

    // The scan ends with the mode's last level, however strong the player is.
    power.combatPower = 2'000'000'000;
    // Without a power limit in the way, the total of 12 is what ends the scan.
    Balance().totalNestsCount = 12;
    EXPECT_EQ(levels.GetLastLevelForAutoComplete(3), 12);
}

TEST_F(ZombieNestsLevelsTest, AStoredListOutOfOrderContinuesAfterItsLargestLevel) {
    // The largest stored level decides, not the last entry or the gap: 5 is the largest, so the
    // next is 6.
    Nests().CompletedZombieNestsLevels = {1, 2, 5, 3};
    EXPECT_EQ(levels.GetLastUncompletedLevelNumber(), 6);
    // Read twice on purpose, since the complaint about the order must be logged once and not on
    // each read.
    EXPECT_EQ(levels.GetLastUncompletedLevelNumber(), 6);
    EXPECT_EQ(log.Count("not ascending"), 1);
    // Level 4 is missing from the list but is not the next one, so it stays uncompleted.
    levels.CompleteLevel(4);
    EXPECT_FALSE(levels.IsLevelCompleted(4));
}

TEST_F(ZombieNestsLevelsTest, BoostersTripleOneRewardEachWhileHeld) {
    // Two boosters for three levels: 200 * 3 = 600 twice, then a plain 200, which makes 1400 in
    // the bank. Each booster is spent before its reward is paid.
    stock.Set("MutagenBooster", 2);
    for (int level = 1; level <= 3; ++level) {
        globalProgress.GiveLevelMutagen(level);
    }
    EXPECT_EQ(stock.changes, (std::vector<std::string>{"MutagenBooster -1 mutagen_booster_use",
                                                       "Mutagen 600 zombie_nests_level_complete",
                                                       "MutagenBooster -1 mutagen_booster_use",
                                                       "Mutagen 600 zombie_nests_level_complete",
                                                       "Mutagen 200 zombie_nests_level_complete"}));
    EXPECT_EQ(piggyBank.GetTotalMutagen(), 1400);
}

TEST_F(ZombieNestsLevelsTest, TheAreaEstimateCountsOneBoosterPerLevel) {
    // Levels 8, 9 and 10 remain. The single booster triples one of them, giving 600 + 200 + 200.
    CompleteUpTo(7);
    stock.Set("MutagenBooster", 1);
    EXPECT_EQ(levels.GetMutagenForUncompletedArea(1), 600 + 200 + 200);
    EXPECT_EQ(levels.GetMutagenForUncompletedArea(0), 0);
}

TEST_F(ZombieNestsLevelsTest, CollectedMutagenStopsAtTheLevelsTotal) {
    // This call must come first: it provides the unfinished nest that the next line writes into.
    globalProgress.SetNestActive(true, true);
    Nests().UnfinishedNest->level = 1;
    // Counted in full, the three calls make 150 - 20 + 80 = 210, which is above level 1's total of
    // 200.
    globalProgress.AddCollectedMutagenToCurrentNest(150);
    globalProgress.AddCollectedMutagenToCurrentNest(-20);
    globalProgress.AddCollectedMutagenToCurrentNest(80);
    EXPECT_EQ(globalProgress.GetCurrentNestCollectedMutagen(), 200);
    globalProgress.AddCollectedMutagenToCurrentNest(5);
    EXPECT_EQ(globalProgress.GetCurrentNestCollectedMutagen(), 200);
}

TEST_F(ZombieNestsLevelsTest, GettersWithoutARunAndNegativeCountsAnswerZeroLogged) {
    EXPECT_EQ(globalProgress.GetCurrentNestCollectedMutagen(), 0);
    EXPECT_EQ(globalProgress.GetCurrentLevel(), 0);
    EXPECT_EQ(globalProgress.GetCurrentSeed(), 0U);
    // One error from each of the three getters, so none of them answers zero silently.
    EXPECT_EQ(log.Count("without an unfinished nest"), 3);

    Balance().areaNestsCount = -10;
    EXPECT_EQ(levels.GetAreaNestsCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "areaNestsCount -10 is negative"));
}

TEST_F(ZombieNestsLevelsTest, AllLevelsAreCompletedOnlyWithTheLastOne) {
    Balance().totalNestsCount = 3;
    CompleteUpTo(2);
    EXPECT_FALSE(levels.IsAllLevelsCompleted());
    levels.CompleteLevel(3);
    EXPECT_TRUE(levels.IsAllLevelsCompleted());
}

}  // namespace
}  // namespace game::nests_test
