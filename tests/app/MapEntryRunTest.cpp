#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace {

using app_test::CompletedLevels;
using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kFrames = 700;
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/MapEntry.input";
const std::filesystem::path kMissingGasScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/MapEntryMissingGas.input";

int Held(const game::InventorySaveData& inventory, const std::string& key) {
    for (const game::ResourceInfo& entry : inventory.collectedResources) {
        if (entry.Key == key) {
            return entry.Amount;
        }
    }
    return 0;
}
int Gas(const game::InventorySaveData& inventory) {
    return Held(inventory, "Gas");
}

// Past the garage door, the first level of the first zone done, and this much gas and gems.
void StoreMapPlayer(const SaveFolder& save, int gas, int gems = 0) {
    save.StoreRecord(PastGaragePlayer());
    save.StoreRecord(CompletedLevels({{game::ExpeditionZoneName::VacationDistrict, 1}}));
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Gas", gas, false);
    if (gems > 0) {
        inventory.collectedResources.emplace_back("currency_gems", gems, false);
    }
    save.StoreRecord(inventory);
}

// Map button, the zone's panel, the second level's card: the gas is paid once and the map
// zooms into the run.
TEST(MapEntryRun, TappingThroughTheMapPaysTheGasAndStartsTheRun) {
    SaveFolder save;
    StoreMapPlayer(save, 10);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 3U) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_THAT(run.log, HasSubstr("Expedition VacationDistrict Level 1")) << "the second card";
    EXPECT_THAT(run.states, Contains("ExpeditionState")) << run.log;
    EXPECT_THAT(run.summary, HasSubstr("scene Expedition"));
    EXPECT_EQ(Gas(save.StoredRecord<game::InventorySaveData>()), 5);
}

TEST(MapEntryRun, WithoutGasTheCardAsksForMoreAndTheRunStaysInTheCamp) {
    SaveFolder save;
    StoreMapPlayer(save, 0);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log,
                HasSubstr("OpenGetMoreGasDialog(5, AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE, "
                          "get_expedition_missing_resource_hard_outcome, "
                          "get_more_resource:expedition_enter)"));
    EXPECT_THAT(run.states, Not(Contains("ExpeditionState")));
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub"));
}

// 2 of the card's 5 gas: the missing 3 are bought for 60 gems in the dialog the card opens, which
// closes by itself; the next tap enters and pays the 5. The gems spent stay spent after a reboot.
TEST(MapEntryRun, TheMissingGasIsBoughtWithGemsAndTheNextTapEntersTheRun) {
    SaveFolder save;
    StoreMapPlayer(save, 2, 400);

    // The dialog's second before the card enters.
    constexpr int kFramesWithThePurchase = 860;
    const RunResult run = RunAshcamp(save, kFramesWithThePurchase, {}, kMissingGasScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 5U) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_THAT(run.log,
                HasSubstr("OpenGetMoreGasDialog(5, AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE"));
    EXPECT_THAT(run.states, Contains("ExpeditionState")) << run.log;
    const auto stored = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(stored, "currency_gems"), 340);
    EXPECT_EQ(Gas(stored), 0) << "3 bought, then the card's 5 paid";

    const RunResult rebooted = RunAshcamp(save, 120);
    ASSERT_EQ(rebooted.exitCode, 0) << rebooted.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "currency_gems"), 340);
}

// The run's scene or a dialog template it holds is damaged: the map's entry goes back to the
// camp naming the file, and the card's gas stays with the player.
class DamagedExpedition : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedExpedition, GoesBackToTheCampAndKeepsTheGas) {
    SaveFolder save;
    StoreMapPlayer(save, 10);
    const std::filesystem::path data = save.CopyOfData();
    std::ofstream(data / GetParam(), std::ios::trunc) << "{ \"objects\": [";

    app_test::ExpectedErrors expected = {
        {"Cannot load \"Expedition\" (scenes/Expedition.json)",
         "the run's scene does not load, and each layer that loads it says so"}};
    if (std::string_view(GetParam()) != "scenes/Expedition.json") {
        expected.push_back(
            {"Cannot load \"Prefabs/UI/ExpeditionDialogs\" (" + std::string(GetParam()) + ")",
             "the dialog template is damaged on purpose"});
    }
    const RunResult run = RunAshcamp(save, kFrames, data, kScript, expected);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 3U) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Back to CampHub: the scene Expedition could not be loaded"));
    EXPECT_THAT(run.log, HasSubstr(GetParam()));
    EXPECT_THAT(run.states, Not(Contains("BuildExpeditionState")));
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));
    EXPECT_EQ(Gas(save.StoredRecord<game::InventorySaveData>()), 10);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedExpedition,
                         ::testing::Values("scenes/Expedition.json",
                                           "templates/dialogs/ExpeditionDialogs.json"),
                         [](const auto& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

// A tap names its element; one that is not there is reported by its path and the run goes on.
TEST(MapEntryRun, ATapNeedsAPathAndAMissingElementIsNamed) {
    SaveFolder save;
    std::filesystem::create_directories(save.Path());
    const std::filesystem::path script = save.Path() / "tap.input";

    std::ofstream(script) << "5 tap\n";
    const RunResult refused =
        RunAshcamp(save, 10, {}, script,
                   {{"tap.input:1: tap needs the path of a UI element", "the script is refused"}});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_THAT(refused.log, HasSubstr("tap.input:1: tap needs the path of a UI element"));

    std::ofstream(script) << "5 tap UI/Dialogs/Nowhere[1]\n";
    const RunResult missing = RunAshcamp(save, 10, {}, script,
                                         {{"tap: no active UI element at \"UI/Dialogs/Nowhere[1]\"",
                                           "the script taps an element no scene has"}});
    EXPECT_EQ(missing.exitCode, 0);
    EXPECT_THAT(missing.log, HasSubstr("tap: no active UI element at \"UI/Dialogs/Nowhere[1]\""));
}

}  // namespace
