/*
 * Binds a challenge's daily and weekly numbers and picks the requirement for one kind of set.
 */
#include "config/records/ChallengeConfig.h"

#include <algorithm>

namespace game {

int ChallengeConfig::GetRequirement(ChallengeType type) const {
    // Anything but Weekly takes the daily number. A weeklyRequirement of -5 gives 0 and 12 stays
    // 12; GetReward has no such floor.
    return std::max(0, type == ChallengeType::Weekly ? weeklyRequirement : dailyRequirement);
}

void ChallengeConfig::Describe(engine::Schema<ChallengeConfig>& s) {
    using C = ChallengeConfig;
    s.Base<BaseScriptableObject>();
    s.Field("challengeName", &C::challengeName);
    s.Field("ignoreInGeneration", &C::ignoreInGeneration);
    s.Field("requiredTrigger", &C::requiredTrigger);
    s.Field("requiresExpeditions", &C::requiresExpeditions);
    s.Field("dailyReward", &C::dailyReward);
    s.Field("dailyRequirement", &C::dailyRequirement);
    s.Field("weeklyReward", &C::weeklyReward);
    s.Field("weeklyRequirement", &C::weeklyRequirement);
}

}  // namespace game
