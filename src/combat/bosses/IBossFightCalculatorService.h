#pragma once

#include "config/balance/EnemyType.h"

namespace game {

class BossesBalance;

// A boss kind and difficulty (from 1) turned into the boss's numbers, rounded half to even.
// A kind without base stats gives 0 (logged for health and damage). Every call reads the
// current remote balance, so a replaced configuration counts from the next call.
class IBossFightCalculatorService {
public:
    virtual ~IBossFightCalculatorService() = default;
    virtual int CalculateBaseHealthForDifficulty(EnemyType bossType, int difficulty) = 0;
    virtual int CalculateDamageForDifficulty(EnemyType bossType, int difficulty) = 0;
    // 2 x damage + 4 x base health.
    virtual int CalculateCombatPowerForDifficulty(EnemyType bossType, int difficulty) = 0;
    // The square root of the combat power.
    virtual int CalculateItemFindBonusForDifficulty(EnemyType bossType, int difficulty) = 0;
    // The coins a kill of the kind at the difficulty always drops.
    virtual int CalculateGuaranteedCoinsAmount(EnemyType bossType, int difficulty) = 0;
    virtual const BossesBalance& Balance() = 0;
    // The base health for the difficulty times the configuration's health multiplier.
    virtual int CalculateBossHealthForDifficulty(EnemyType bossType, int difficulty,
                                                 float healthMultiplier) = 0;
    // The bonus, the player's item find (truncated) and the kind's base item find.
    virtual int CalculateFinalItemFindForDifficulty(EnemyType bossType, int difficulty) = 0;
    virtual int CalculateBaseItemFind(EnemyType bossType) = 0;
};

}  // namespace game
