#pragma once

#include "config/balance/EnemyType.h"

namespace game {

// A boss kind and difficulty (from 1) turned into the boss's numbers, rounded half to even.
// A kind without base stats gives 0.
class IBossFightCalculatorService {
public:
    virtual ~IBossFightCalculatorService() = default;
    virtual int CalculateBaseHealthForDifficulty(EnemyType bossType, int difficulty) = 0;
    virtual int CalculateDamageForDifficulty(EnemyType bossType, int difficulty) = 0;
    // The base health for the difficulty times the configuration's health multiplier.
    virtual int CalculateBossHealthForDifficulty(EnemyType bossType, int difficulty,
                                                 float healthMultiplier) = 0;
    // The coins a kill of the kind at the difficulty always drops.
    virtual int CalculateGuaranteedCoinsAmount(EnemyType bossType, int difficulty) = 0;
};

}  // namespace game
