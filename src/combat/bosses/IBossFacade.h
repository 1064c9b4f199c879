#pragma once

#include "combat/bosses/IBossFightCalculatorService.h"
#include "combat/bosses/IBossRewardsService.h"
#include "config/balance/EnemyType.h"

namespace game {

// The boss fights as other features reach them.
class IBossFacade {
public:
    virtual ~IBossFacade() = default;
    virtual IBossFightCalculatorService& Calculator() = 0;
    virtual IBossRewardsService& Rewards() = 0;
    virtual void IncreaseKillsCount(EnemyType bossType) = 0;
    // The current selection; 0 until a boss is chosen.
    virtual EnemyType CurrentBossType() const = 0;
    virtual int CurrentBossDifficulty() const = 0;
};

}  // namespace game
