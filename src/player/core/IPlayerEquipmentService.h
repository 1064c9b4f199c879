#pragma once

#include "config/records/ItemType.h"
#include "engine/core/Event.h"

namespace game {

struct Equipment;

// The one place that puts equipment on the player and takes it off. It changes the loaded
// inventory record in memory only; the record is written with its next save.
class IPlayerEquipmentService {
public:
    virtual ~IPlayerEquipmentService() = default;
    // Empties the item's slot when the slot holds this very item; otherwise a warning names
    // the item and nothing changes. Items of types without a slot are ignored.
    virtual void UnEquip(const Equipment& equipment) = 0;
    // Puts the item's id in the slot of its type, then tells the avatar, the listeners and
    // analytics.
    virtual void Equip(const Equipment& equipment) = 0;
    // Raised with the slot of an item that was just equipped.
    virtual engine::Event<ItemType>& OnEquip() = 0;
    virtual engine::Event<ItemType>& OnUnEquip() = 0;
    // The worn weapon as the inventory holds it; null when the slot is empty or stale.
    virtual Equipment* GetEquippedWeapon() = 0;
};

}  // namespace game
