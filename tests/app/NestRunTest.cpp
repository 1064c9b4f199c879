#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ZombieNestsData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace nest_run {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/NestRun.input";
const std::filesystem::path kLastBarrelScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/NestLastBarrel.input";
const std::filesystem::path kBoosterCounterScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/NestBoosterCounter.input";
const std::string kTravelEntry =
    "UI/Dialogs/GameplayDialog/TravelButtonHolder/TravelPanel/ZombieNests";

long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

// A camp player with three gas masks and the power for the first level: the travel panel's
// nests entry opens the map (its tutorial once), the enter panel on level 1 starts the level of
// seed 50 for one mask; with the run's barrels broken but the last, breaking it completes the
// level, and leaving goes home to the map, now on level 2. A reboot keeps it all.
TEST(NestRun, FromTheCampsMapThroughTheFirstLevelAndBackToTheMapOnTheNextLevel) {
    SaveFolder save;
    save.StoreSave("CampBeforeFirstNest");

    const RunResult entered = RunAshcamp(save, 800, {}, kScript);

    ASSERT_EQ(entered.exitCode, 0) << entered.log;
    EXPECT_THAT(entered.taps, Contains(kTravelEntry));
    EXPECT_THAT(entered.fight, Contains("dialog: ZombieNestsMapDialog opened"));
    EXPECT_THAT(entered.fight, Contains("dialog: ZombieNestsTutorialDialog opened"));
    EXPECT_THAT(entered.nestsMap, Contains("Regular in area 1"));
    EXPECT_THAT(entered.nestsMap, Contains("enter on ZombieNestsAreaWidget_2/Level1, Level 1"));
    EXPECT_THAT(entered.taps, Contains(HasSubstr("EnterLevelWidget/Enter")));
    EXPECT_THAT(entered.log, HasSubstr("Level building finished. Seed: 50, Mutagen on level: 200"));
    EXPECT_THAT(entered.states, Contains("ZombieNestState"));
    EXPECT_THAT(entered.summary, HasSubstr("scene ZombieNests"));
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "ZombieNestsGasMask"), 2);
    const auto started = save.StoredRecord<game::ExpeditionsSaveData>().zombieNests;
    ASSERT_TRUE(started.UnfinishedNest.has_value());
    EXPECT_EQ(started.UnfinishedNest->level, 1);
    EXPECT_EQ(started.UnfinishedNest->seed, 50U);

    app_test::BreakNestBarrelsBut(save, app_test::kNestLevelOneLowestBarrel);
    const RunResult won = RunAshcamp(save, 2300, {}, kLastBarrelScript);

    ASSERT_EQ(won.exitCode, 0) << won.log;
    EXPECT_THAT(won.nest, Contains(HasSubstr("collected (200)")));
    EXPECT_THAT(won.fight, Contains("dialog: ZombieNestsCompletedDialog opened"));
    EXPECT_THAT(won.fight, Contains("dialog: ZombieNestsResultDialog opened"));
    EXPECT_THAT(won.taps, Contains("UI/Dialogs/ZombieNestsResultDialog/Buttons/Leave"));
    EXPECT_THAT(won.states, Contains("HarvestingState"));
    EXPECT_THAT(won.summary, HasSubstr("scene CampHub"));
    EXPECT_EQ(Count(won.fight, "dialog: ZombieNestsMapDialog opened"), 1) << won.log;
    EXPECT_THAT(won.fight, Not(Contains("dialog: ZombieNestsTutorialDialog opened")));
    // Area 1 is drawn on the second card; its first level's goo dissolves, the panel is on the
    // next.
    EXPECT_THAT(won.nestsMap,
                UnorderedElementsAre("LevelCompleted in area 1",
                                     "ZombieNestsAreaWidget_2/Level1 goo dissolved",
                                     "enter on ZombieNestsAreaWidget_2/Level2, Level 2"));

    const RunResult after = RunAshcamp(save, 300);

    ASSERT_EQ(after.exitCode, 0) << after.log;
    const auto nests = save.StoredRecord<game::ExpeditionsSaveData>().zombieNests;
    EXPECT_EQ(nests.CompletedZombieNestsLevels, std::vector<int>{1});
    EXPECT_TRUE(nests.LastLevelCompletionProcessed);
    EXPECT_FALSE(nests.UnfinishedNest.has_value());
    ASSERT_FALSE(nests.PiggyBanks.empty());
    EXPECT_EQ(nests.PiggyBanks.front().number, 1);
    EXPECT_EQ(nests.PiggyBanks.front().collectedMutagen, 200);
    const auto inventory = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(inventory, "Mutagen"), 200);
    EXPECT_EQ(Held(inventory, "ZombieNestsGasMask"), 2);
    EXPECT_THAT(save.StoredRecord<game::GameSaveDataV2>().completedCheckpoints,
                Contains("ZOMBIE_NESTS_TUTORIAL_SEEN"));
}

// The map's boosters counter leads to the boosters' offer; no mask is spent.
TEST(NestRun, TheMapsBoosterCounterOpensTheBoostersOffer) {
    SaveFolder save;
    save.StoreSave("CampBeforeFirstNest");

    const RunResult run = RunAshcamp(save, 400, {}, kBoosterCounterScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.taps, Contains("UI/Dialogs/ZombieNestsMapDialog/Top/MutagenBoosters"));
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: MutagenBoostersOfferDialog opened")) << run.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "ZombieNestsGasMask"), 3);
}

}  // namespace nest_run
