#pragma once

#include "foundation/contracts/player/PlayerStatTypeId.h"
#include "items/trinkets/Bonus.h"

namespace game {

// A stat's bonus now and after the next upgrade.
struct TrinketBonusUpgrade {
    Bonus currentValue;
    Bonus nextValue;
};

// What the interface shows for one stat of a trinket or charm.
class TrinketBonus {
public:
    TrinketBonus(PlayerStatTypeId stat, TrinketBonusUpgrade upgrade)
        : typeId(stat), currentValue(upgrade.currentValue), nextValue(upgrade.nextValue) {}

    PlayerStatTypeId typeId;
    Bonus currentValue;
    Bonus nextValue;
};

}  // namespace game
