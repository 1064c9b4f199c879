#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ZombieNestsData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace nest_finish_run {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/NestLastBarrel.input";
const std::filesystem::path kDeadScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/NestDeadRefusesRevive.input";
const std::string kResultButtons = "UI/Dialogs/ZombieNestsResultDialog/Buttons/";
// The level-1 run of seed 50 with every barrel but the lowest broken and its mutagen collected.
void StoreRunWithOneBarrelLeft(const SaveFolder& save) {
    save.StoreSave("UnfinishedNestLevelOne");
    ASSERT_EQ(RunAshcamp(save, 400).exitCode, 0);
    app_test::BreakNestBarrelsBut(save, app_test::kNestLevelOneLowestBarrel);
}

// Breaking the last barrel fills the gauge: the banner, the result, and its leave button pays the
// level and goes home; after a reboot the level is done, its mutagen held and banked.
TEST(NestFinishRun, BreakingTheLastBarrelShowsTheResultAndLeavingPaysTheLevelAtHome) {
    SaveFolder save;
    StoreRunWithOneBarrelLeft(save);

    const RunResult won = RunAshcamp(save, 2000, {}, kScript);

    ASSERT_EQ(won.exitCode, 0) << won.log;
    EXPECT_THAT(won.nest, Contains(HasSubstr("collected (200)")));
    EXPECT_THAT(won.fight, Contains("dialog: ZombieNestsCompletedDialog opened"));
    EXPECT_THAT(won.fight, Contains("dialog: ZombieNestsResultDialog opened"));
    EXPECT_THAT(won.taps, Contains("UI/Dialogs/ZombieNestsResultDialog/Buttons/Leave"));
    EXPECT_THAT(won.states, Contains("HarvestingState"));

    const RunResult after = RunAshcamp(save, 300);
    ASSERT_EQ(after.exitCode, 0) << after.log;
    const auto nests = save.StoredRecord<game::ExpeditionsSaveData>().zombieNests;
    EXPECT_EQ(nests.CompletedZombieNestsLevels, std::vector<int>{1});
    EXPECT_FALSE(nests.UnfinishedNest.has_value());
    ASSERT_FALSE(nests.PiggyBanks.empty());
    EXPECT_EQ(nests.PiggyBanks.front().collectedMutagen, 200);
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Mutagen"), 200);
    EXPECT_THAT(after.states, Contains("HarvestingState"));
}

std::string Refused(const std::string& path) {
    return "no active UI element at \"" + path + "\"";
}

// A run saved with the player dead kills them again on entry and offers the revive; refused, the
// result opens without stay, and leave fails the run: no mutagen paid, the run gone, home.
TEST(NestFinishRun, ADeadPlayerRefusingTheReviveLeavesAFailedRunFromTheResult) {
    SaveFolder save;
    save.StoreSave("UnfinishedNestLevelOne");
    auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    ASSERT_TRUE(expeditions.zombieNests.UnfinishedNest.has_value());
    expeditions.zombieNests.UnfinishedNest->isDead = true;
    expeditions.zombieNests.UnfinishedNest->collectedMutagen = 30;
    save.StoreRecord(expeditions);

    const RunResult lost = RunAshcamp(
        save, 1100, {}, kDeadScript,
        {{Refused(kResultButtons + "Stay"), "a lost run has no stay; the script tries it"}});

    ASSERT_EQ(lost.exitCode, 0) << lost.log;
    EXPECT_THAT(lost.fight, Contains(HasSubstr("player: died")));
    EXPECT_THAT(lost.fight, Contains("dialog: PaidReviveDialog opened"));
    EXPECT_THAT(lost.fight, Contains("dialog: ZombieNestsResultDialog opened"));
    EXPECT_THAT(lost.fight, Not(Contains("dialog: ZombieNestsCompletedDialog opened")));
    EXPECT_THAT(lost.taps, Contains(kResultButtons + "Leave"));
    EXPECT_THAT(lost.states, Contains("HarvestingState"));
    const auto nests = save.StoredRecord<game::ExpeditionsSaveData>().zombieNests;
    EXPECT_FALSE(nests.UnfinishedNest.has_value());
    EXPECT_TRUE(nests.CompletedZombieNestsLevels.empty());
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Mutagen"), 0);
}

}  // namespace nest_finish_run
