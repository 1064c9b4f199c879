/*
 * Registers the boss tuning fields with the config schema, one function for the per-boss record
 * and one for the class that owns the list of them. A field added to either type needs its own
 * line here to be registered.
 */
#include "config/balance/BossesBalance.h"

#include "engine/schema/MemberField.h"

namespace game {

void BaseBossStats::Describe(engine::Schema<BaseBossStats>& schema) {
    CONFIG_MEMBER(schema, BaseBossStats, enemyType);
    CONFIG_MEMBER(schema, BaseBossStats, baseHealth);
    CONFIG_MEMBER(schema, BaseBossStats, baseDamage);
    CONFIG_MEMBER(schema, BaseBossStats, baseItemFind);
}

void BossesBalance::Describe(engine::Schema<BossesBalance>& schema) {
    CONFIG_MEMBER(schema, BossesBalance, bossTokensLimit);
    CONFIG_MEMBER(schema, BossesBalance, bossTicketsResetInDays);
    CONFIG_MEMBER(schema, BossesBalance, bossTicketsRequirement);
    CONFIG_MEMBER(schema, BossesBalance, gasRequirement);
    CONFIG_MEMBER(schema, BossesBalance, limitedRewardDropChance);
    CONFIG_MEMBER(schema, BossesBalance, nextDifficultyMultiplier);
    // The elements are BaseBossStats records, which are described by their own function above.
    CONFIG_MEMBER(schema, BossesBalance, baseBossStats);
}

}  // namespace game
