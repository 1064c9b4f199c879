#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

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

constexpr const char* kBackpack = "UI/Dialogs/GameplayDialog/InventoryButton";
constexpr const char* kClose = "UI/Dialogs/InventoryDialog/CloseButton";
const std::string kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/InventoryScreen.input";

// A camp player taps the backpack: the inventory screen opens over the camp, and its close
// button returns to the camp with the stock and the worn piece as they were.
TEST(InventoryScreenRun, TheBackpackOpensTheInventoryAndItsCloseButtonShutsIt) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());
    game::InventorySaveData inventory;
    constexpr game::QualityGrade kCommon{game::ItemQuality::Common, game::Grade::GradeI};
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

}  // namespace inventory_run
