#pragma once

#include "config/records/ChallengeConfig.h"
#include "economy/resources/IRewardService.h"
#include "engine/tasks/Task.h"

namespace game {

// The reward track of each set: which table pays, granting a slot, previewing it.
class IChallengeRewardService {
public:
    virtual ~IChallengeRewardService() = default;
    // Marks the slot claimed in the held record at once, then grants its rewards. Refuses,
    // logged, a slot already claimed or still being granted.
    virtual engine::Task<void> GrantReward(ChallengeType type, int index) = 0;
    // The slot's rewards for display; nothing is granted. Empty without a table or entry.
    virtual engine::Task<ItemHolders> GetRewards(ChallengeType type, int index) = 0;
    // Starts loading the tables without waiting.
    virtual void Initialize() = 0;
    // A grant of the slot has started and not ended.
    virtual bool IsGranting(ChallengeType type, int index) const = 0;
};

}  // namespace game
