#pragma once

#include "config/balance/EnemyType.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

class ActorEnemy;

// Spawns enemies at spawn points; built with the spawning feature.
class IEnemySpawningService {
public:
    virtual ~IEnemySpawningService() = default;
};

// The rules that unlock enemy kinds.
class IEnemyUnlockService {
public:
    virtual ~IEnemyUnlockService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

// Every enemy put into the world comes from here, fully reset for its kind, level and place,
// and goes back here.
class IEnemyPool {
public:
    virtual ~IEnemyPool() = default;
    // None when the kind has no configuration or template, or the take was cancelled.
    virtual engine::Task<ActorEnemy*> TakeEnemy(EnemyType enemyType, int level,
                                                engine::Vector3 position,
                                                engine::CancellationToken cancellationToken) = 0;
    // Parks the enemy inactive; none is ignored.
    virtual void Put(ActorEnemy* enemy) = 0;
};

// Lets the enemies fight during the guidance that teaches the ultimate weapon.
class IEnemyGuidanceService {
public:
    virtual ~IEnemyGuidanceService() = default;
};

}  // namespace game
