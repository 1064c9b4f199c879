#pragma once

#include "combat/enemies/IEnemy.h"
#include "engine/core/Event.h"

namespace game {

class ActorEnemy;

// The switchboard for all registered enemies at once, and the one announcement of each death.
class IEnemyCombatService {
public:
    virtual ~IEnemyCombatService() = default;
    // True switches off the combat of every registered enemy that has one, false back on.
    virtual void PauseAllCombat(bool value) = 0;
    virtual void PauseAllNavigation(bool value) = 0;
    // Called by the enemy once it has left the registry.
    virtual void HandleEnemyDeath(ActorEnemy& enemy) = 0;
    // Every enemy death, with the dead enemy.
    virtual engine::Event<IEnemy&>& OnEnemyDeath() = 0;
};

}  // namespace game
