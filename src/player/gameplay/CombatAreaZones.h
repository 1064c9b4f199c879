#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// Zones whose levels start outside their main combat area; only the level's one-way teleport
// takes the player in.
inline bool StartsOutsideCombatArea(ExpeditionZoneName zone) {
    return zone == ExpeditionZoneName::ShoppingMall || zone == ExpeditionZoneName::Museum;
}

}  // namespace game
