#pragma once

#include "engine/schema/References.h"

namespace game {

class IInventory;
class ResourceConfig;

// How many of the area's resource the player holds; 0 without a resource or inventory.
int HeldAmountOf(IInventory* inventory, const engine::AssetRef<ResourceConfig>& resource);

}  // namespace game
