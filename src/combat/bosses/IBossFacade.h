#pragma once

#include "config/balance/EnemyType.h"

namespace game {

// The boss fights as other features reach them.
class IBossFacade {
public:
    virtual ~IBossFacade() = default;
    virtual void IncreaseKillsCount(EnemyType bossType) = 0;
};

}  // namespace game
