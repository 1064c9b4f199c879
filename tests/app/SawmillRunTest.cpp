#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ProgressRecords.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace sawmill_run {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::HasSubstr;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/SawmillConvert.input";
const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/SawmillClaimAfterRestart.input";

// The player walks into the sawmill's trigger, starts a batch on its widget, walks off (the
// running widget stays) and claims it: the planks reach the inventory, paid for in Wood.
TEST(SawmillRun, ABatchStartedOnTheSawmillsWidgetIsClaimedIntoTheInventory) {
    SaveFolder save;
    save.StoreSave("CampWithWood");

    const RunResult played = RunAshcamp(save, 900, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    // The claim is tapped well outside the trigger: the running widget stayed open.
    EXPECT_THAT(played.taps, ::testing::ElementsAre(HasSubstr("Idle/ConvertButton"),
                                                    HasSubstr("Progress/ClaimButton")));
    EXPECT_THAT(played.loot, ::testing::ElementsAre("WoodenPlank 5 from resource_converter"));
    const auto inventory = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(inventory, "WoodenPlank"), 5);
    EXPECT_EQ(Held(inventory, "Wood"), 20) << "five planks of four Wood each";
}

// A batch still running when the game quits runs on after the next start: back at the sawmill,
// its widget shows the batch and claims it.
TEST(SawmillRun, ABatchRunningAtTheQuitIsClaimedAfterTheNextStart) {
    SaveFolder save;
    save.StoreSave("CampWithWood");

    const RunResult started = RunAshcamp(save, 260, {}, kScript);

    ASSERT_EQ(started.exitCode, 0) << started.log;
    const auto running = save.StoredRecord<game::GameSaveDataV2>().convertersData;
    ASSERT_THAT(running, ::testing::Contains(::testing::AllOf(
                             ::testing::Field(&game::ConverterData::identifier, "Wood"),
                             ::testing::Field(&game::ConverterData::amount, 20))));
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Wood"), 20);

    const RunResult claimed = RunAshcamp(save, 600, {}, kClaimScript);

    ASSERT_EQ(claimed.exitCode, 0) << claimed.log;
    EXPECT_THAT(claimed.taps, ::testing::ElementsAre(HasSubstr("Progress/ClaimButton")));
    EXPECT_THAT(claimed.loot, ::testing::ElementsAre("WoodenPlank 5 from resource_converter"));
    const auto inventory = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(inventory, "WoodenPlank"), 5);
    EXPECT_EQ(Held(inventory, "Wood"), 20);
}

}  // namespace sawmill_run
