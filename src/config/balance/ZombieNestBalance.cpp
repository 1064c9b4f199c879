/*
 * Computes the default table of enemy increases and registers the members of the balance and of
 * its piggy bank tiers with the config schema. The scalar settings and the tiers take their
 * defaults from the header's initializers, so the constructor has only the table to fill.
 */
#include "config/balance/ZombieNestBalance.h"

#include <algorithm>

#include "engine/schema/MemberField.h"

namespace game {

// All 399 entries start at 0, and entry 0 stays so: level 1 has no increase. The loop starts at 1
// because each entry adds its step to the one before it.
ZombieNestBalance::ZombieNestBalance() : increasePercentPerLevel(399, 0) {
    // Steps start at 50, grow by 3 per level and stop growing at 257.
    for (int i = 1; i < 399; ++i) {
        // Level 2 gets 50, level 3 gets 50 + 53 = 103 and level 4 gets 103 + 56 = 159. The step
        // reaches 257 at i = 70, after which the table rises linearly; the last entry is 95041,
        // well within int.
        increasePercentPerLevel[i] = increasePercentPerLevel[i - 1] + std::min(47 + 3 * i, 257);
    }
}

void ZombieNestsPiggyBankTier::Describe(engine::Schema<ZombieNestsPiggyBankTier>& schema) {
    CONFIG_MEMBER(schema, ZombieNestsPiggyBankTier, productTypeId);
    CONFIG_MEMBER(schema, ZombieNestsPiggyBankTier, capacity);
}

// Members are registered one by one, so a member added to the class needs its own line here to be
// part of the schema.
void ZombieNestBalance::Describe(engine::Schema<ZombieNestBalance>& schema) {
    CONFIG_MEMBER(schema, ZombieNestBalance, middleChunksInLevel);
    CONFIG_MEMBER(schema, ZombieNestBalance, areaNestsCount);
    CONFIG_MEMBER(schema, ZombieNestBalance, totalNestsCount);
    CONFIG_MEMBER(schema, ZombieNestBalance, regularBarrelsInLevel);
    CONFIG_MEMBER(schema, ZombieNestBalance, baseHp);
    CONFIG_MEMBER(schema, ZombieNestBalance, baseDamage);
    CONFIG_MEMBER(schema, ZombieNestBalance, firstIncrease);
    CONFIG_MEMBER(schema, ZombieNestBalance, nextIncrease);
    CONFIG_MEMBER(schema, ZombieNestBalance, mutagensPerBarrelBase);
    CONFIG_MEMBER(schema, ZombieNestBalance, finalDropBase);
    CONFIG_MEMBER(schema, ZombieNestBalance, mutagensIncreasePerLevelPercent);
    CONFIG_MEMBER(schema, ZombieNestBalance, inappMutagenMultiplier);
    CONFIG_MEMBER(schema, ZombieNestBalance, hitsToBreakBarrel);
    CONFIG_MEMBER(schema, ZombieNestBalance, hitsToBreakFinalBarrel);
    CONFIG_MEMBER(schema, ZombieNestBalance, enemySpawningDistanceThreshold);
    CONFIG_MEMBER(schema, ZombieNestBalance, defendAreaChunkSpawnChance);
    CONFIG_MEMBER(schema, ZombieNestBalance, mutagenBoostersAmountPerUse);
    CONFIG_MEMBER(schema, ZombieNestBalance, piggyBankStoredMutagenMultiplier);
    CONFIG_MEMBER(schema, ZombieNestBalance, piggyBankLimitedOfferPercentage);
    CONFIG_MEMBER(schema, ZombieNestBalance, piggyBankLimitedOfferSeconds);
    CONFIG_MEMBER(schema, ZombieNestBalance, gasMasksResetInDays);
    CONFIG_MEMBER(schema, ZombieNestBalance, gasMaskPerTimeAmount);
    CONFIG_MEMBER(schema, ZombieNestBalance, gasMasksLimit);
    CONFIG_MEMBER(schema, ZombieNestBalance, levelEnterPrice);
    CONFIG_MEMBER(schema, ZombieNestBalance, piggyBankTiers);
    CONFIG_MEMBER(schema, ZombieNestBalance, increasePercentPerLevel);
}

}  // namespace game
