#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/HarvestRuns.h"

namespace inventory_stats_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::ElementsAre;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/InventoryStats.input";
const std::string kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
// The tutorial zone's truck step: from then on the inventory shows each combat power change.
constexpr const char* kTruckStep = "a5193aa0-77e7-532c-a3a5-0e57d2a591a3";
constexpr game::QualityGrade kCommon{game::ItemQuality::Common, game::Grade::GradeI};

// A camp player come through the tutorial zone, the camp's gun picked up and worn, a shirt in
// the backpack.
void StoreCampPlayer(const SaveFolder& save) {
    game::GameSaveDataV2 player = harvest_runs::HubHarvester();
    player.mapsData[game::MapType::TutorialZone].completedObjectives.emplace_back(kTruckStep);
    player.mapsData[game::MapType::CampHub].completedObjectives.emplace_back(
        game::Constants::PICKUP_GUN_OBJECTIVE_GUID);
    save.StoreRecord(player);
    game::InventorySaveData inventory;
    inventory.inventoryItems.emplace_back("worn-pistol", kPistol, kCommon, false, 1);
    inventory.inventoryItems.emplace_back("scout-shirt", kShirt, kCommon, false, 1);
    inventory.playerEquipmentData.equippedCombatWeaponItem = std::string("worn-pistol");
    save.StoreRecord(inventory);
}

// In the backpack the attack and the health lines explain themselves in the tooltip and the
// combat power opens the statistics, each let go by the next touch elsewhere. Putting on the
// shirt raises the combat power: its toast counts up with the arrow up and fades. The worn
// Pistol's figure leans under a drag, up to its limit, and eases back upright.
TEST(InventoryStatsRun, TheStatsExplainThemselvesTheShirtPopsThePowerToastAndTheFigureTilts) {
    SaveFolder save;
    StoreCampPlayer(save);

    const RunResult run = RunAshcamp(save, 900, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    // The common Pistol's 10 attack at 0.01 weapon damage per point.
    EXPECT_THAT(
        run.screen,
        ElementsAre(
            "tooltip: Attack power: +<color=yellow>10%</color> weapon damage", "tooltip: hidden",
            "tooltip: Health: You can take <color=yellow>100</color> damage before you fall.",
            "tooltip: hidden",
            "statistics: attack 40, health 200; Critical chance: 2%, Critical damage: "
            "300%, Damage resistance: 0%; Movement speed: -, Harvest speed: -, Item find: "
            "-, Critical rate: -, Armor: -",
            "statistics: hidden", "power toast: 244 to 280, arrow up",
            "figure: leaned 20.0 under a drag", "figure: upright again"))
        << ::testing::PrintToString(run.taps);
    EXPECT_EQ(
        save.StoredRecord<game::InventorySaveData>().playerEquipmentData.equippedShirtItem.value_or(
            ""),
        "scout-shirt");
}

}  // namespace inventory_stats_run
