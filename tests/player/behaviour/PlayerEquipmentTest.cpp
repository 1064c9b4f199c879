/*
 * Checks how the equipment plugin turns held and worn pieces into attack, health, multipliers,
 * loot priorities and combat power reports. A test fills the inventory, the worn ids in the save
 * record and the upgrade balance, builds a player through Plugin and compares the plugin's
 * answers. The plugin is bound to the same doubles, so a power changed later or an event raised by
 * the test reaches it too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/records/InventorySaveData.h"
#include "player/behaviour/PlayerEquipment.h"
#include "tests/player/behaviour/PlayerRig.h"
#include "tests/player/core/EquipmentItems.h"

namespace game::player_test {
namespace {

using core_test::Piece;
using core_test::WeaponKind;
using core_test::WornKind;
using ::testing::ElementsAre;

// The player from its template with the real equipment plugin; the test fills the inventory
// and the worn ids, and sets the upgrade balance.
class PlayerEquipmentTest : public PlayerFixture {
protected:
    // Hold and Wear return references into this storage, and growth past the reserved room would
    // leave earlier ones dangling. A test that keeps such references can hold up to 16 pieces.
    PlayerEquipmentTest() { inventory.items.reserve(16); }

    // Builds a new player on each call, so a test that needs the same plugin twice keeps the
    // reference.
    PlayerEquipment& Plugin() { return *MakePlayer().GetPlugin<PlayerEquipment>(); }
    Equipment& Hold(Equipment piece) { return inventory.items.emplace_back(std::move(piece)); }
    // The piece is stored first, so the record is given the inventory's own object and the caller
    // gets that same one.
    Equipment& Wear(Equipment piece) {
        Equipment& held = Hold(std::move(piece));
        Record().EquipItem(held);
        return held;
    }
    PlayerEquipmentData& Record() {
        return saves.LoadData<InventorySaveData>()->playerEquipmentData;
    }
    UpgradeBalance& Balance() { return configs.remote.config.upgradeBalance; }
};

// Level 3 is two levels above the first: 40 + 2 * 5 = 50, and 25 % more is 62.5. Half to even
// gives 62, where rounding half up would give 63.
TEST_F(PlayerEquipmentTest, AttackGrowsPerLevelAndByTheBonusRoundedHalfToEven) {
    auto gun = WeaponKind("gun");
    gun->greatQualityBonus = EquipmentBonus::AtkIncrease;
    Balance().greatUpgradeValues.baseAtk = 40;
    Balance().greatUpgradeValues.atkPerLevel = 5;
    Balance().greatUpgradeValues.atkPercentIncrease = 25;
    const Equipment piece = Piece("gun-1", gun, {ItemQuality::Great, Grade::GradeI}, 3);
    PlayerEquipment& plugin = Plugin();
    EXPECT_EQ(plugin.GetEquipmentStats(piece), std::pair(62, 0));  // 50 * 1.25 = 62.5
    EXPECT_EQ(plugin.GetEquipmentCP(piece), 62 * 4);
    EXPECT_EQ(plugin.GetEquipmentStats(*gun, {ItemQuality::Great, Grade::GradeI}),
              std::pair(50, 0));  // level 1: 40 * 1.25
}

TEST_F(PlayerEquipmentTest, CombatPiecesGiveAttackOnlyAndWornPiecesHealthOnly) {
    Balance().commonUpgradeValues.baseAtk = 7;
    Balance().commonUpgradeValues.baseHp = 30;
    PlayerEquipment& plugin = Plugin();
    EXPECT_EQ(plugin.GetEquipmentStats(Piece("gloves-1", WornKind(ItemType::Gloves, "gloves"))),
              std::pair(7, 0));
    EXPECT_EQ(plugin.GetEquipmentStats(Piece("shirt-1", WornKind(ItemType::Shirt, "shirt"))),
              std::pair(0, 30));
    EXPECT_EQ(plugin.GetEquipmentStats(Piece("unknown", nullptr)), std::pair(0, 0));
}

// The shirt is worn before the gun but listed after it, so the order is the slots' own. The boots
// id names nothing in the inventory, and the pants id names a held piece of an unknown kind; both
// slots read as empty.
TEST_F(PlayerEquipmentTest, WornPiecesAreFoundInSlotOrderAndStaleOrUnknownOnesAreNone) {
    Equipment& shirt = Wear(Piece("shirt-1", WornKind(ItemType::Shirt, "shirt")));
    Equipment& gun = Wear(Piece("gun-1", WeaponKind("gun")));
    Record().equippedBootsItem = "sold-boots";
    Equipment unknown("pants-1", "no-such-kind", {}, false, 1);
    Hold(unknown);
    Record().equippedPantsItem = "pants-1";
    PlayerEquipment& plugin = Plugin();
    EXPECT_THAT(plugin.GatherAllEquippedItems(), ElementsAre(&gun, &shirt));
    EXPECT_EQ(plugin.GetEquipmentOfType(ItemType::Boots), nullptr);
    EXPECT_EQ(plugin.GetEquipmentOfType(ItemType::Pants), nullptr);
    EXPECT_NE(plugin.GetWeaponConfig(), nullptr);
    EXPECT_EQ(plugin.GetCurrentUltimateWeapon(), nullptr);
}

TEST_F(PlayerEquipmentTest, LootFavoursTheKindsNeitherWornNorHeld) {
    Wear(Piece("gun-1", WeaponKind("gun")));
    Hold(Piece("pants-1", WornKind(ItemType::Pants, "pants")));
    EXPECT_THAT(
        Plugin().GetPriorityEquipmentTypeToDrop(),
        ElementsAre(ItemType::Shirt, ItemType::Gloves, ItemType::Boots, ItemType::Ultimate,
                    ItemType::Resource, ItemType::None, ItemType::Garments, ItemType::Head));
}

TEST_F(PlayerEquipmentTest, CombatPowerChangesAreReportedOnlyOnceTheObjectiveIsDone) {
    calculator.combatPower = 200;
    PlayerEquipment& plugin = Plugin();
    std::vector<std::pair<int, int>> reported;
    plugin.OnCombatPowerChanged.Subscribe(
        [&](int before, int after) { reported.emplace_back(before, after); });
    calculator.combatPower = 260;
    // The objective is still open, so 260 goes unreported and 200 stays the value to compare with;
    // the first report is therefore (200, 260).
    core.equipment.equipped.Raise(ItemType::Shirt);
    EXPECT_TRUE(reported.empty());

    objectives.completed.insert(PlayerEquipment::kCombatPowerObjective);
    core.equipment.unequipped.Raise(ItemType::Shirt);
    // The power is still 260 here, and an unchanged power adds no report.
    core.stats.refreshed.Raise();
    calculator.combatPower = 300;
    trinkets.charmUpgraded.Raise();
    calculator.combatPower = 340;
    Equipment upgraded;
    plugin.EquipmentUpgrade().OnEquipmentUpgrade().Raise(upgraded);
    EXPECT_THAT(reported,
                ElementsAre(std::pair(200, 260), std::pair(260, 300), std::pair(300, 340)));

    // After a scene start neither upgrade event reports, although the power falls from 340 to 10.
    scenes.started.Raise();
    calculator.combatPower = 10;
    trinkets.trinketUpgraded.Raise();
    upgrade.upgraded.Raise(upgraded);
    EXPECT_EQ(reported.size(), 3U);
}

// The boots' 10 % makes 1 + 0.10 = 1.1. With no fire rate bonus worn that multiplier stays 1, and
// the damage one carries the stats' 1.5.
TEST_F(PlayerEquipmentTest, WornBonusesMakeTheMultipliers) {
    auto boots = WornKind(ItemType::Boots, "boots");
    boots->greatQualityBonus = EquipmentBonus::MovementSpeedIncrease;
    Balance().greatUpgradeValues.movementSpeedPercentIncrease = 10;
    Wear(Piece("boots-1", boots, {ItemQuality::Great, Grade::GradeI}));
    core.stats.damageMultiplier = 1.5F;
    PlayerEquipment& plugin = Plugin();
    EXPECT_FLOAT_EQ(plugin.GetMovementSpeedMultiplier(), 1.1F);
    EXPECT_FLOAT_EQ(plugin.GetFireRateMultiplier(), 1.0F);
    EXPECT_FLOAT_EQ(plugin.GetIncreasedDamageMultiplier(), 1.5F);
}

}  // namespace
}  // namespace game::player_test
