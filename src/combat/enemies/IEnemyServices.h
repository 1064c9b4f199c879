#pragma once

#include <vector>

#include "combat/enemies/IEnemyExpeditionTrackerService.h"
#include "config/balance/EnemyType.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

class ActorEnemy;
class EnemySpawner2;

// Puts enemies into the world and takes the hub's back: the scene's spawn points as cached,
// and the enemies that must outlive a clear-out.
class IEnemySpawningService {
public:
    virtual ~IEnemySpawningService() = default;
    // When at least `howMany` cached spawn points stand within 10 m of the player off screen,
    // starts one spawn per such point from points drawn among them (with repetition) and
    // answers true; else spawns nothing.
    virtual bool TrySpawnEnemiesAround(int howMany) = 0;
    // Stores the active spawn points of the loaded scene; the expedition builder calls it.
    virtual void CacheEnemySpawners() = 0;
    // The enemy stands 0.15 m above the position, is counted for the expedition caps and is
    // announced; none when the pool places nothing.
    virtual engine::Task<ActorEnemy*> SpawnEnemy(EnemyType enemyType, engine::Vector3 position,
                                                 int level,
                                                 engine::CancellationToken cancellationToken) = 0;
    // Outside expeditions every registered enemy but the unclearable ones goes back to the pool.
    virtual void DisableAvailableEnemies() = 0;
    // Counted: an enemy registered twice needs two unregisters.
    virtual void RegisterUnclearableEnemy(ActorEnemy& enemy) = 0;
    virtual void UnregisterUnclearableEnemy(ActorEnemy& enemy) = 0;
    // The cached spawn points; empty until cached.
    virtual std::vector<EnemySpawner2*> GetExistingSpawners() = 0;
    virtual engine::Event<ActorEnemy&>& OnEnemySpawned() = 0;
};

// The enemy kinds the player has progressed far enough to meet.
class IEnemyUnlockService {
public:
    virtual ~IEnemyUnlockService() = default;
    virtual void Dispose() = 0;
    virtual void Initialize() = 0;
    // The mask narrowed to the unlocked kinds; bosses only in boss fights.
    virtual EnemyType JoinWithUnlocked(EnemyType mask) = 0;
    // 0 until the first scene after the boot scene.
    virtual EnemyType UnlockedEnemyTypes() const = 0;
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
