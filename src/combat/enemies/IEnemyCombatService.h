#pragma once

#include "combat/enemies/IEnemy.h"
#include "engine/core/Event.h"

namespace game {

// The fights of the scene's enemies.
class IEnemyCombatService {
public:
    virtual ~IEnemyCombatService() = default;
    // Every enemy death, with the dead enemy.
    virtual engine::Event<IEnemy&>& OnEnemyDeath() = 0;
};

}  // namespace game
