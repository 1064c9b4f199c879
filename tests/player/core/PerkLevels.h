#pragma once

#include "config/records/PlayerBonusDatabase.h"

namespace game::core_test {

// A perk level with its minor and major boost; None on the right for a level without a major.
inline BoosterLevelData PerkLevel(PlayerStatTypeId minor, float minorAmount, PlayerStatTypeId major,
                                  float majorAmount) {
    BoosterLevelData level;
    level.leftBoost = {minor, minorAmount};
    level.rightBoost = {major, majorAmount};
    return level;
}

}  // namespace game::core_test
