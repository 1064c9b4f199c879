#pragma once

#include <span>
#include <vector>

#include "combat/enemies/IEnemy.h"
#include "combat/enemies/IEnemyCombatService.h"
#include "combat/enemies/IEnemyRegistryService.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/math/Vector3.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

class ActorEnemy;

// The enemy services behind one facade, the global enemy level every spawn uses and the
// common registry queries.
class IEnemyFacade {
public:
    virtual ~IEnemyFacade() = default;
    virtual void Register(ActorEnemy& enemy) = 0;
    virtual void Unregister(ActorEnemy& enemy) = 0;
    // 0 until first set, then never below 1.
    virtual int GlobalLevel() const = 0;
    virtual IEnemySpawningService& Spawning() = 0;
    virtual IEnemyCombatService& Combat() = 0;
    virtual IEnemyUnlockService& Unlock() = 0;
    virtual IEnemyRegistryService& Registry() = 0;
    virtual IEnemyPool& Pool() = 0;
    virtual IEnemyGuidanceService& Guidance() = 0;
    virtual int GetAliveEnemyCount() = 0;
    // Levels below 2 give 1.
    virtual void SetEnemyLevel(int level) = 0;
    // The bosses spawned in the scene.
    virtual std::vector<const IEnemy*> GetBossEnemies() = 0;
    // The level of the zone's last completed level; a zone without that level configuration
    // keeps the level, logged.
    virtual void SetLastExpeditionEnemyLevel(ExpeditionZoneName zone) = 0;
    virtual bool IsAnyBossAlive() = 0;
    virtual bool HasAnyEnemy() = 0;
    virtual ActorEnemy* GetClosestEnemyTo(const engine::Vector3& position,
                                          std::span<ActorEnemy* const> except = {}) = 0;
};

}  // namespace game
