#pragma once

#include "player/core/PlayerStatTypeId.h"

namespace game {

// The player's stats with their bonuses and power-ups, as the character reads them.
class IPlayerStats {
public:
    virtual ~IPlayerStats() = default;
    virtual float GetStat(PlayerStatTypeId stat) const = 0;
    // 1 while no speed power-up runs.
    virtual float GetSpeedPowerupMultiplier() const = 0;
};

}  // namespace game
