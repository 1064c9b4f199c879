#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::HasSubstr;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/SawmillConvert.input";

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

}  // namespace
