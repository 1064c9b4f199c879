/*
 * Changes which pieces the player wears and tells the rest of the game about it. Equip and UnEquip
 * first write the saved record and then go through Announce, which updates the avatar, raises the
 * matching event and notifies analytics. Items added to the inventory arrive through a
 * subscription made in the constructor and take the same Equip path when their slot is free. The
 * worn state lives in the save record, not in this class.
 */
#include "player/core/PlayerEquipmentService.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/logging/Log.h"
#include "persistence/records/InventorySaveData.h"
#include "player/core/IPlayerRigService.h"

namespace game {
namespace {

// A piece without a configuration has no slot.
ItemType SlotOf(const Equipment& equipment) {
    return equipment.Config() != nullptr ? equipment.Config()->GetType() : ItemType::None;
}

// "<name> <color=yellow>(<type>)</color>"; a piece without a configuration shows its id.
std::string Described(const Equipment& equipment) {
    const EquipmentConfig* config = equipment.Config();
    // With neither a configuration nor a stored id the name is empty, and only the type part is
    // shown.
    const std::string name =
        config != nullptr ? config->name : equipment.configId.value_or(std::string());
    return name + " <color=yellow>(" + std::string(EnumName(SlotOf(equipment)).value_or("None")) +
           ")</color>";
}

}  // namespace

PlayerEquipmentService::PlayerEquipmentService(ISaveDataService& saveDataService,
                                               IAnalyticsService& analyticsService,
                                               IInventory& inventory,
                                               IPlayerRigService& playerRigService)
    : saveDataService_(saveDataService),
      analyticsService_(analyticsService),
      inventory_(inventory),
      playerRigService_(playerRigService) {
    // The handler captures this, so the subscription must not outlive the service; Dispose ends
    // it.
    itemAdded_ = engine::ScopedSubscription(
        inventory.OnAddItem(), [this](Equipment& added) { EquipWhenSlotEmpty(added); });
}

void PlayerEquipmentService::Dispose() {
    itemAdded_.Reset();
}

PlayerEquipmentData& PlayerEquipmentService::Record() {
    return saveDataService_.LoadData<InventorySaveData>()->playerEquipmentData;
}

void PlayerEquipmentService::Equip(const Equipment& equipment) {
    // The record is written before Announce, so the rig strategy and listeners that read it back
    // see the new piece.
    Record().EquipItem(equipment);
    Log::Equipment("Equipped " + Described(equipment));
    Announce(SlotOf(equipment), onEquip_);
}

void PlayerEquipmentService::UnEquip(const Equipment& equipment) {
    // Taken before the record changes, because both the slot check and the final announcement need
    // it. Types without an equipment slot are ignored silently.
    const ItemType slot = SlotOf(equipment);
    if (!PlayerEquipmentData::HasSlot(slot)) {
        return;
    }
    // Only the worn piece comes off; another piece of the type leaves the slot as it is.
    if (!Record().UnEquipItem(equipment)) {
        engine::log::Warning("PlayerEquipmentService: \"" + equipment.UniqueId() +
                             "\" is not worn, so there is nothing to unequip");
        return;
    }
    Log::Equipment("Unequipped " + Described(equipment));
    Announce(slot, onUnEquip_);
}

void PlayerEquipmentService::Announce(ItemType slot, engine::Event<ItemType>& changed) {
    // Without a strategy the avatar update is skipped (GetStrategy logs that), while the event and
    // analytics still go out.
    if (IPlayerRigStrategy* strategy = playerRigService_.GetStrategy()) {
        strategy->SetRigPart(slot);
    }
    changed.Raise(slot);
    analyticsService_.SendPlayerStateChanged();
}

Equipment* PlayerEquipmentService::GetEquippedWeapon() {
    // The record is matched against the inventory to find the piece; the result is null when no
    // weapon is found.
    return Record().GetEquipmentOfType(ItemType::Weapon, inventory_).first;
}

void PlayerEquipmentService::EquipWhenSlotEmpty(const Equipment& equipment) {
    const ItemType slot = SlotOf(equipment);
    // The slot check comes first, so items that cannot be worn never reach the record lookup. A
    // filled slot is left alone: gaining a second helmet does not replace the worn one.
    if (PlayerEquipmentData::HasSlot(slot) &&
        Record().GetEquipmentOfType(slot, inventory_).first == nullptr) {
        Equip(equipment);
    }
}

}  // namespace game
