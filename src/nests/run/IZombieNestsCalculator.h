#pragma once

#include "foundation/contracts/nests/IZombieNestCalculatorService.h"
#include "foundation/contracts/nests/IZombieNestEnemyCalculator.h"

namespace game {

// Every per-level figure of the nests, from the nests balance as it stands at each call.
class IZombieNestsCalculator : public IZombieNestCalculatorService,
                               public IZombieNestEnemyCalculator {
public:
    // The cumulative enemy increase in percent.
    virtual float CalculateIncreasePercent(int level) = 0;
    // The combat power needed to enter, a multiple of 5.
    virtual float CalculateCombatPowerRequirement(int level) = 0;
    virtual int CalculateMutagenFromRegularBarrels(int level) = 0;
    // The level's regular-barrel mutagen shared by the regular barrels it keeps; 0 when it
    // keeps none.
    virtual int CalculateMutagenPerRegularBarrel(int level) = 0;
    virtual int CalculateMutagenFromFinalBarrels(int level) = 0;
    // The level's total times the booster multiplier.
    virtual int CalculateBoostedMutagenAmount(int level) = 0;
    virtual int CalculateGasMasksRequirement(int level) = 0;
};

}  // namespace game
