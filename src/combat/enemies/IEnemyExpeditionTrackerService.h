#pragma once

#include "config/balance/EnemyType.h"

namespace game {

// Counts the kinds spawned in the current expedition and takes a kind that reached its cap out
// of the masks asked for.
class IEnemyExpeditionTrackerService {
public:
    virtual ~IEnemyExpeditionTrackerService() = default;
    virtual void FilterAvailableEnemies(EnemyType& mask) = 0;
    virtual void RegisterEnemyType(EnemyType enemyType) = 0;
};

}  // namespace game
