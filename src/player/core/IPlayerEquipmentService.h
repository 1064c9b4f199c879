#pragma once

#include "config/records/ItemType.h"
#include "engine/core/Event.h"

namespace game {

// The player's equipped items; the character follows what gets equipped.
class IPlayerEquipmentService {
public:
    virtual ~IPlayerEquipmentService() = default;
    // Raised with the slot of an item that was just equipped.
    virtual engine::Event<ItemType>& OnEquip() = 0;
};

}  // namespace game
