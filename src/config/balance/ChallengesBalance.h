#pragma once

#include <vector>

#include "engine/schema/Schema.h"

namespace game {

// Switches and reward tracks of the challenges and the battle pass.
class ChallengesBalance {
public:
    bool enableChallenges = true;
    bool enableBattlePass = true;
    int dailyRewardCount = 5;
    int weeklyRewardCount = 5;
    int dailyRewardExperienceRequirement = 20;
    int weeklyRewardExperienceRequirement = 50;
    float battlepassSkipPriceMultiplier = 2.0f;
    int battlepassOverflowMaxRewards = 20;
    int battlepassOverflowTargetXP = 200;
    int battlepassToolRequiredLevel = 15;
    bool battlepassRequireGlobalToolLevel = true;
    // Experience of each battle-pass level, in level order.
    std::vector<int> battlepassExperiences;

    ChallengesBalance();

    static void Describe(engine::Schema<ChallengesBalance>& schema);
};

}  // namespace game
