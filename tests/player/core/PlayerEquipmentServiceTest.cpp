/*
 * Drives the equipment service through a fake inventory, save record and rig, and checks what each
 * change leaves behind: the worn id in the save record, the equip and unequip events, the slots
 * the rig was told to dress, and the number of state reports to analytics. A test usually starts
 * with Gain, which announces a piece through the inventory's event, so the service may put it on
 * before the test calls Equip or UnEquip itself. The fixture's constructor subscribes two lists to
 * the service's events, and their order is part of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "persistence/records/InventorySaveData.h"
#include "player/core/PlayerEquipmentService.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/QuietAnalytics.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/player/core/EquipmentItems.h"

namespace game::core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CountingAnalytics : public test_support::QuietAnalytics {
public:
    void SendPlayerStateChanged() override { ++playerStates; }
    int playerStates = 0;
};

class PlayerEquipmentServiceTest : public ::testing::Test {
protected:
    PlayerEquipmentServiceTest() {
        // Gain hands out references into this vector and tests compare item addresses, so it must
        // not reallocate; room for 16 pieces keeps them valid as long as a test holds no more than
        // that.
        inventory.items.reserve(16);
        service.OnEquip().Subscribe([this](ItemType slot) { equipped.push_back(slot); });
        service.OnUnEquip().Subscribe([this](ItemType slot) { unequipped.push_back(slot); });
    }
    // Runs while the fakes and the event lists are still alive, since members are destroyed only
    // after this body.
    ~PlayerEquipmentServiceTest() override { service.Dispose(); }

    // As the inventory does it: held first, then announced.
    Equipment& Gain(Equipment piece) {
        Equipment& held = inventory.items.emplace_back(std::move(piece));
        inventory.addItem.Raise(held);
        return held;
    }
    PlayerEquipmentData& Record() {
        return saves.LoadData<InventorySaveData>()->playerEquipmentData;
    }

    // The service is built from the four fakes, so they must stay declared above it.
    test_support::FakeSaveDataService saves;
    CountingAnalytics analytics;
    test_support::FakeInventory inventory;
    FakeRig rig;
    PlayerEquipmentService service{saves, analytics, inventory, rig};
    std::vector<ItemType> equipped;
    std::vector<ItemType> unequipped;
    std::shared_ptr<EquipmentConfig> boots = WornKind(ItemType::Boots, "boots");
    std::shared_ptr<EquipmentConfig> shirt = WornKind(ItemType::Shirt, "shirt");
    std::shared_ptr<EquipmentConfig> gun = WeaponKind("gun");
};

TEST_F(PlayerEquipmentServiceTest, TheFirstBootsPutThemselvesOnAndTheSecondStayInTheBag) {
    Gain(Piece("boots-1", boots));
    Gain(Piece("boots-2", boots));
    EXPECT_EQ(Record().equippedBootsItem, "boots-1");
    // One entry after two gains shows that the second pair raised nothing: a filled slot is not
    // replaced by itself.
    EXPECT_THAT(equipped, ElementsAre(ItemType::Boots));
    EXPECT_THAT(rig.dressed, ElementsAre(ItemType::Boots));
    EXPECT_EQ(analytics.playerStates, 1);
}

TEST_F(PlayerEquipmentServiceTest, ANewWeaponTakesTheSlotWithoutUnequippingTheOld) {
    Gain(Piece("gun-1", gun));
    Equipment& second = Gain(Piece("gun-2", gun));
    // Gaining gun-2 leaves gun-1 in the slot, so an explicit Equip is needed. The two equip events
    // and two reports come from gun-1 putting itself on and from this call; the swap raises no
    // unequip event.
    service.Equip(second);
    EXPECT_EQ(service.GetEquippedWeapon(), &second);
    EXPECT_THAT(equipped, ElementsAre(ItemType::Weapon, ItemType::Weapon));
    EXPECT_THAT(unequipped, IsEmpty());
    EXPECT_EQ(analytics.playerStates, 2);
}

TEST_F(PlayerEquipmentServiceTest, AStaleIdOrAnUnknownKindIsNoItemAndTheNextWeaponPutsItselfOn) {
    Record().equippedCombatWeaponItem = "sold-gun";
    EXPECT_EQ(service.GetEquippedWeapon(), nullptr);
    // Pushed straight into the list without raising addItem, so the service is not told of it and
    // only the lookup by id is exercised.
    inventory.items.push_back(Piece("unknown-gun", nullptr));
    Record().equippedCombatWeaponItem = "unknown-gun";
    EXPECT_EQ(service.GetEquippedWeapon(), nullptr);
    // The record still names unknown-gun here. As that resolves to no item, the slot counts as
    // free and the gained gun takes it.
    Equipment& gained = Gain(Piece("gun-1", gun));
    EXPECT_EQ(service.GetEquippedWeapon(), &gained);
    EXPECT_THAT(equipped, ElementsAre(ItemType::Weapon));
}

TEST_F(PlayerEquipmentServiceTest, OnlyTheWornPieceComesOffAndSlotlessPiecesAreIgnored) {
    Equipment& worn = Gain(Piece("shirt-1", shirt));
    // Same kind and slot as the worn shirt but another id, so a check by slot alone would wrongly
    // take the worn one off.
    const Equipment other = Piece("shirt-2", shirt);
    engine::LogCapture log;
    service.UnEquip(other);
    EXPECT_EQ(Record().equippedShirtItem, "shirt-1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"shirt-2\""));
    EXPECT_THAT(unequipped, IsEmpty());

    service.UnEquip(Piece("unknown-kind", nullptr));
    service.UnEquip(Piece("head-1", WornKind(ItemType::Head, "hat")));
    EXPECT_THAT(unequipped, IsEmpty());
    // A head piece and a piece without a kind are announced like any other, yet neither equips
    // itself, so the shirt stays the single equip event.
    Gain(Piece("head-2", WornKind(ItemType::Head, "hat")));
    Gain(Piece("mystery", nullptr));
    EXPECT_THAT(equipped, ElementsAre(ItemType::Shirt));

    service.UnEquip(worn);
    EXPECT_EQ(Record().equippedShirtItem, "");
    EXPECT_THAT(unequipped, ElementsAre(ItemType::Shirt));
    // The rig is told to dress the slot on taking off as well as on putting on, hence the shirt
    // twice and two state reports.
    EXPECT_THAT(rig.dressed, ElementsAre(ItemType::Shirt, ItemType::Shirt));
    EXPECT_EQ(analytics.playerStates, 2);
}

TEST_F(PlayerEquipmentServiceTest, WithoutARigStrategyChangesStillRecordRaiseAndReport) {
    rig.hasStrategy = false;
    engine::LogCapture log;
    Equipment& worn = Gain(Piece("boots-1", boots));
    service.UnEquip(worn);
    // One message for the equip and one for the unequip. The missing strategy costs the rig update
    // alone; record, events and reports go on as usual.
    EXPECT_EQ(log.Count("PlayerAvatarService: Strategy is null"), 2);
    EXPECT_EQ(Record().equippedBootsItem, "");
    EXPECT_THAT(equipped, ElementsAre(ItemType::Boots));
    EXPECT_THAT(unequipped, ElementsAre(ItemType::Boots));
    EXPECT_EQ(analytics.playerStates, 2);
}

}  // namespace
}  // namespace game::core_test
