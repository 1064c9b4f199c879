#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/HarvestRuns.h"

namespace inventory_merge_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::UnorderedElementsAre;

const std::string kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/InventoryMerge.input";
constexpr game::QualityGrade kCommon{game::ItemQuality::Common, game::Grade::GradeI};
constexpr game::QualityGrade kFine{game::ItemQuality::Fine, game::Grade::GradeI};

// A camp player wearing the Pistol at level 1 with six unworn Common shirts, and enough coins
// and weapon scrap for one upgrade.
game::InventorySaveData SixShirts() {
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("currency_coins", 500, false);
    inventory.collectedResources.emplace_back("material_scrap_weapon", 2, false);
    inventory.inventoryItems.emplace_back("worn-pistol", kPistol, kCommon, false, 1);
    for (int n = 1; n <= 6; ++n) {
        inventory.inventoryItems.emplace_back("shirt-" + std::to_string(n), kShirt, kCommon, false,
                                              1);
    }
    inventory.playerEquipmentData.equippedCombatWeaponItem = std::string("worn-pistol");
    return inventory;
}

// "id quality level" of every held piece.
std::vector<std::string> Pieces(const game::InventorySaveData& inventory) {
    std::vector<std::string> pieces;
    for (const auto& item : inventory.inventoryItems) {
        pieces.push_back(item.ID.value_or("") + " " +
                         std::to_string(static_cast<int>(item.quality.quality)) + " " +
                         std::to_string(item.Level()));
    }
    return pieces;
}

// The player upgrades the worn Pistol, merges three shirts by hand (the result slot shows the
// Fine shirt it makes) and the other three with merge-all; the auto save holds the two Fine
// shirts under their targets' IDs and the Pistol at level 2, and a second start reads them.
TEST(InventoryMergeRun, ThreeShirtsMergeByHandTheOtherThreeAtOnceAndBothLastAcrossARestart) {
    SaveFolder save;
    game::GameSaveDataV2 player = harvest_runs::HubHarvester();
    player.mapsData[game::MapType::CampHub].completedObjectives.emplace_back(
        game::Constants::PICKUP_GUN_OBJECTIVE_GUID);
    save.StoreRecord(player);
    save.StoreRecord(SixShirts());

    const RunResult run = RunAshcamp(save, 1000, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 17U) << run.log;
    EXPECT_THAT(run.screen, ::testing::ElementsAre("render: MergeVfx plays, systems 2, seeds 1",
                                                   "render: ScrewVfx plays, systems 1, seeds 1"))
        << "each result's burst plays its systems on one shared seed";
    EXPECT_THAT(run.fight, Contains("dialog: InventoryDialog opened")) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    const std::vector<std::string> expected = {"worn-pistol 0 2", "shirt-6 1 1", "shirt-3 1 1"};
    EXPECT_THAT(Pieces(save.StoredRecord<game::InventorySaveData>()),
                UnorderedElementsAre(expected[0], expected[1], expected[2]))
        << run.log;

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    EXPECT_THAT(Pieces(save.StoredRecord<game::InventorySaveData>()),
                UnorderedElementsAre(expected[0], expected[1], expected[2]));
}

}  // namespace inventory_merge_run
