/*
 * Derives a nest level's enemy strength, entry requirement and mutagen reward from the nests
 * balance. The increase percent becomes a growth factor that scales hp and damage, and those two
 * together give the combat power requirement. Mutagen has a separate growth factor, which scales
 * the regular and final barrels; their sum is the level's total, and the boosted amount multiplies
 * that total.
 */
#include "nests/core/ZombieNestCalculatorService.h"

#include <cmath>
#include <cstddef>

#include "config/IConfigsService.h"
#include "config/balance/ZombieNestBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "foundation/utils/NumberText.h"

namespace game {

const ZombieNestBalance& ZombieNestCalculatorService::Balance() {
    return configsService_.RemoteGameConfig().zombieNestBalance;
}

// Past a non-empty table the increase keeps growing from its last entry, so no level is weaker
// than the one before; an empty table grows from 150 at level 3.
float ZombieNestCalculatorService::CalculateIncreasePercent(int level) {
    if (level < 2) {
        return 0.0F;
    }
    const ZombieNestBalance& balance = Balance();
    const std::vector<int>& table = balance.increasePercentPerLevel;
    const auto entries = static_cast<int>(table.size());
    // The table is indexed by level - 1: with 4 entries, level 4 reads index 3 and level 5 falls
    // through to the growth below.
    if (entries >= level) {
        return static_cast<float>(table[static_cast<std::size_t>(level - 1)]);
    }
    if (!table.empty()) {
        // With 5 entries ending in 200 and a nextIncrease of 30, level 7 gives 200 + 30 * 2 = 260.
        return static_cast<float>(table.back()) +
               static_cast<float>(balance.nextIncrease) * static_cast<float>(level - entries);
    }
    // Level 2 needs its own value, as the formula below starts at level 3.
    if (level == 2) {
        return 50.0F;
    }
    // With a nextIncrease of 50, level 5 gives 50 * 2 + 150 = 250.
    return static_cast<float>(balance.nextIncrease) * static_cast<float>(level - 3) + 150.0F;
}

float ZombieNestCalculatorService::EnemyGrowth(int level) {
    // Turns the percent into a factor: 150 becomes 2.5, and level 1 with 0 keeps the base values.
    return CalculateIncreasePercent(level) * 0.01F + 1.0F;
}

float ZombieNestCalculatorService::CalculateHp(int level) {
    return Balance().baseHp * EnemyGrowth(level);
}

float ZombieNestCalculatorService::CalculateDamage(int level) {
    return Balance().baseDamage * EnemyGrowth(level);
}

float ZombieNestCalculatorService::CalculateCombatPowerRequirement(int level) {
    const float power = 4.0F * CalculateHp(level) + 2.0F * CalculateDamage(level);
    // Rounds down to a multiple of 5: hp 100 and damage 24 give 448, less the remainder 3, so 445.
    return power - std::fmod(power, 5.0F);
}

float ZombieNestCalculatorService::MutagenGrowth(int level) {
    // Grows by a fixed step, not compounded: at 20 percent, level 4 gives 0.2 * 3 + 1 = 1.6.
    return Balance().mutagensIncreasePerLevelPercent / 100.0F * static_cast<float>(level - 1) +
           1.0F;
}

int ZombieNestCalculatorService::CalculateTotalMutagensToCollect(int level) {
    return CalculateMutagenFromRegularBarrels(level) + CalculateMutagenFromFinalBarrels(level);
}

// Each barrel is rounded before the barrels are counted, except at level 1.
int ZombieNestCalculatorService::CalculateMutagenFromRegularBarrels(int level) {
    const ZombieNestBalance& balance = Balance();
    const auto barrels = static_cast<float>(balance.regularBarrelsInLevel);
    if (level == 1) {
        return Extensions::RoundToInt(balance.mutagensPerBarrelBase * barrels);
    }
    // A base of 4 with growth 1.1 is 4.4, rounded to 4, so 10 barrels give 40 and not 44.
    return Extensions::RoundToInt(balance.mutagensPerBarrelBase * MutagenGrowth(level)) *
           balance.regularBarrelsInLevel;
}

int ZombieNestCalculatorService::CalculateMutagenPerRegularBarrel(int level) {
    const int barrels = Balance().regularBarrelsInLevel;
    // Avoids dividing by zero when the balance has no regular barrels. The division drops any
    // remainder, which can occur at level 1, where only the sum is rounded: 14 over 10 barrels
    // gives 1 each.
    return barrels == 0 ? 0 : CalculateMutagenFromRegularBarrels(level) / barrels;
}

int ZombieNestCalculatorService::CalculateMutagenFromFinalBarrels(int level) {
    return Extensions::RoundToInt(MutagenGrowth(level) *
                                  static_cast<float>(Balance().finalDropBase));
}

int ZombieNestCalculatorService::CalculateBoostedMutagenAmount(int level) {
    return CalculateTotalMutagensToCollect(level) * Balance().inappMutagenMultiplier;
}

// The price is the same for every level, so the argument is ignored.
int ZombieNestCalculatorService::CalculateGasMasksRequirement(int) {
    return Balance().levelEnterPrice;
}

}  // namespace game
