#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/records/ExpeditionsSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace boss_reward_tiles_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::ElementsAre;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/BossRewardTiles.input";

// Past the garage door with the first zone's three levels done, its boss's card opens the boss
// dialog: each tile of what the boss always drops names its reward in the tooltip when tapped
// (the next tap's touch lets the last one go first), the coins and the dog tag by their
// resource, the equipment as that many random pieces.
TEST(BossRewardTilesRun, TheBossDialogsGuaranteedTilesExplainTheirRewardsWhenTapped) {
    SaveFolder save;
    save.StoreRecord(app_test::PastGaragePlayer());
    save.StoreRecord(app_test::CompletedLevels({{game::ExpeditionZoneName::VacationDistrict, 3}}));
    save.StoreRecord(app_test::FirstBossFighterInventory());

    const RunResult run = RunAshcamp(save, 900, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_THAT(run.screen,
                ElementsAre("tooltip: Coins: Coins pay for upgrades, trades and repairs.",
                            "tooltip: hidden", "tooltip: Dog Tag: 1 Dog Tag", "tooltip: hidden",
                            "tooltip: Random equipment: Random pieces of equipment: 1."))
        << ::testing::PrintToString(run.taps);
}

}  // namespace boss_reward_tiles_run
