#pragma once

#include "config/balance/TrinketsRarity.h"

namespace game {
class ITrinketsServices;
}  // namespace game

namespace game::debugpanel {

// Sets every trinket the inventory record holds to the rarity and each of its charms to the
// level. The held record changes; its next save stores it.
void SetAllTrinkets(ITrinketsServices& trinkets, TrinketsRarity rarity, int charmLevel);

}  // namespace game::debugpanel
