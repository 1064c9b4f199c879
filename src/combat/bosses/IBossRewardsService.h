#pragma once

#include <memory>

#include "config/balance/EnemyType.h"
#include "engine/tasks/Task.h"

namespace game {

struct ItemPack;

// The limited rewards a boss kind gives once per difficulty.
class IBossRewardsService {
public:
    virtual ~IBossRewardsService() = default;
    // One limited reward of the kind at the difficulty not taken yet, drawn at random; none
    // when every one is taken.
    virtual engine::Task<std::shared_ptr<const ItemPack>> GetRandomAvailableLimitedReward(
        EnemyType bossType, int difficulty) = 0;
    virtual void MarkLimitedRewardAsTaken(EnemyType bossType, const ItemPack& reward) = 0;
};

}  // namespace game
