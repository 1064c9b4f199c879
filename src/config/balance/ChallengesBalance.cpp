/*
 * Builds the default battle-pass experience table and registers the challenge settings with the
 * config schema. The table is computed in the constructor, while the other defaults are member
 * initializers in the header.
 */
#include "config/balance/ChallengesBalance.h"

#include "engine/schema/MemberField.h"

namespace game {

ChallengesBalance::ChallengesBalance() {
    // 30 levels: 50, 55, ... 195.
    for (int level = 0; level < 30; ++level) {
        // The list starts out empty, so the entry's position equals the zero-based level: index 0
        // holds 50 and index 29 holds 50 + 145 = 195.
        battlepassExperiences.push_back(50 + 5 * level);
    }
}

void ChallengesBalance::Describe(engine::Schema<ChallengesBalance>& schema) {
    CONFIG_MEMBER(schema, ChallengesBalance, enableChallenges);
    CONFIG_MEMBER(schema, ChallengesBalance, enableBattlePass);
    CONFIG_MEMBER(schema, ChallengesBalance, dailyRewardCount);
    CONFIG_MEMBER(schema, ChallengesBalance, weeklyRewardCount);
    CONFIG_MEMBER(schema, ChallengesBalance, dailyRewardExperienceRequirement);
    CONFIG_MEMBER(schema, ChallengesBalance, weeklyRewardExperienceRequirement);
    CONFIG_MEMBER(schema, ChallengesBalance, battlepassSkipPriceMultiplier);
    CONFIG_MEMBER(schema, ChallengesBalance, battlepassOverflowMaxRewards);
    CONFIG_MEMBER(schema, ChallengesBalance, battlepassOverflowTargetXP);
    CONFIG_MEMBER(schema, ChallengesBalance, battlepassToolRequiredLevel);
    CONFIG_MEMBER(schema, ChallengesBalance, battlepassRequireGlobalToolLevel);
    // Registers the whole list as one member, not level by level.
    CONFIG_MEMBER(schema, ChallengesBalance, battlepassExperiences);
}

}  // namespace game
