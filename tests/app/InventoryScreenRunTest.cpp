#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/HarvestRuns.h"

namespace inventory_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kBackpack = "UI/Dialogs/GameplayDialog/InventoryButton";
constexpr const char* kClose = "UI/Dialogs/InventoryDialog/CloseButton";
const std::string kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/InventoryScreen.input";
const std::filesystem::path kSpendingScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/InventoryScreenSpending.input";
constexpr game::QualityGrade kCommon{game::ItemQuality::Common, game::Grade::GradeI};

// A camp player wearing the Pistol at level 1, with a shirt in the backpack and enough coins and
// weapon scrap for one upgrade.
game::InventorySaveData Backpack() {
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("currency_coins", 500, false);
    inventory.collectedResources.emplace_back("material_scrap_weapon", 2, false);
    inventory.inventoryItems.emplace_back("worn-pistol", kPistol, kCommon, false, 1);
    inventory.inventoryItems.emplace_back("scout-shirt", kShirt, kCommon, false, 1);
    inventory.playerEquipmentData.equippedCombatWeaponItem = std::string("worn-pistol");
    return inventory;
}

int PistolLevel(const game::InventorySaveData& inventory) {
    for (const auto& item : inventory.inventoryItems) {
        if (item.ID.value_or("") == "worn-pistol") {
            return item.Level();
        }
    }
    return 0;
}

// A camp player taps the backpack: the inventory screen opens over the camp, and its close
// button returns to the camp with the stock and the worn piece as they were.
TEST(InventoryScreenRun, TheBackpackOpensTheInventoryAndItsCloseButtonShutsIt) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("currency_coins", 500, false);
    inventory.inventoryItems.emplace_back("worn-pistol", kPistol, kCommon, false, 1);
    inventory.inventoryItems.emplace_back("scout-shirt", kShirt, kCommon, false, 1);
    inventory.playerEquipmentData.equippedCombatWeaponItem = std::string("worn-pistol");
    save.StoreRecord(inventory);

    const RunResult run = RunAshcamp(save, 330, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.taps, ElementsAre(kBackpack, kClose)) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: InventoryDialog opened")) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    const auto stored = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(harvest_runs::HeldAmount(stored, "currency_coins"), 500);
    EXPECT_EQ(stored.playerEquipmentData.equippedCombatWeaponItem.value_or(""), "worn-pistol");
}

// The player puts on the shirt from the grid, upgrades the worn Pistol (spending the coins and
// the scrap) and levels it back down through the refund panel (getting them back). Once saved,
// a fresh start reads the shirt worn, the Pistol at level 1 and the stock as it was.
TEST(InventoryScreenRun, EquippingUpgradingAndLevellingDownLastAcrossARestart) {
    SaveFolder save;
    game::GameSaveDataV2 player = harvest_runs::HubHarvester();
    player.mapsData[game::MapType::CampHub].completedObjectives.emplace_back(
        game::Constants::PICKUP_GUN_OBJECTIVE_GUID);
    save.StoreRecord(player);
    save.StoreRecord(Backpack());

    const RunResult run = RunAshcamp(save, 900, {}, kSpendingScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.taps.size(), 9U) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: InventoryDialog opened")) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    // The shirt's and the Pistol's details bring their figures in.
    EXPECT_THAT(run.log, Not(HasSubstr("has no preview"))) << run.log;
    // What the level down gave back: the upgrade took it, as the stock ends where it began.
    EXPECT_THAT(run.loot, ElementsAre("currency_coins 500 from leveldown_refund",
                                      "material_scrap_weapon 2 from leveldown_refund"));
    const auto played = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(played.playerEquipmentData.equippedShirtItem.value_or(""), "scout-shirt");
    EXPECT_EQ(PistolLevel(played), 1);
    EXPECT_EQ(harvest_runs::HeldAmount(played, "currency_coins"), 500);
    EXPECT_EQ(harvest_runs::HeldAmount(played, "material_scrap_weapon"), 2);

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto rebooted = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(rebooted.playerEquipmentData.equippedShirtItem.value_or(""), "scout-shirt");
    EXPECT_EQ(rebooted.playerEquipmentData.equippedCombatWeaponItem.value_or(""), "worn-pistol");
    EXPECT_EQ(PistolLevel(rebooted), 1);
    EXPECT_EQ(harvest_runs::HeldAmount(rebooted, "currency_coins"), 500);
}

}  // namespace inventory_run
