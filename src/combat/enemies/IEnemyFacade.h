#pragma once

#include <vector>

#include "combat/enemies/IEnemy.h"
#include "combat/enemies/IEnemyCombatService.h"

namespace game {

// The enemies of the scene as other features reach them.
class IEnemyFacade {
public:
    virtual ~IEnemyFacade() = default;
    virtual IEnemyCombatService& Combat() = 0;
    // The bosses spawned in the scene; null for one no longer present.
    virtual std::vector<const IEnemy*> GetBossEnemies() = 0;
};

}  // namespace game
