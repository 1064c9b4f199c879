#pragma once

#include <array>
#include <functional>
#include <vector>

#include "config/records/ItemType.h"
#include "engine/tasks/Task.h"
#include "player/core/IPlayerRigStrategy.h"

namespace game {

// The clothing slots of the player's avatar, in the order both strategies load them.
inline constexpr std::array<ItemType, 5> kClothingSlots{
    ItemType::Head, ItemType::Shirt, ItemType::Pants, ItemType::Gloves, ItemType::Boots};

// Starts one load per clothing slot at once and gathers the templates in the order the loads
// finish. A load that fails is logged naming its slot and left out, so that slot keeps what
// the avatar wears.
engine::Task<std::vector<RigPartTemplate>> LoadClothingParts(
    std::function<engine::Task<RigPartTemplate>(ItemType)> loadSlot);

}  // namespace game
