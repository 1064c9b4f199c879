#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"

namespace game {

class IEnemyFacade;
class IPlayerGameplayFacade;

// A player respawn in a hub returns the hub's clearable enemies to the pool. Made at start-up,
// so it clears before any scene piece that spawns anew on the same respawn.
class ClearHubOnPlayerRespawn final {
public:
    using Deps = engine::Deps<IPlayerGameplayFacade, IEnemyFacade>;
    using Contracts = engine::Contracts<>;

    ClearHubOnPlayerRespawn(IPlayerGameplayFacade& playerGameplay, IEnemyFacade& enemyFacade);

private:
    engine::ScopedSubscription respawn_;
};

}  // namespace game
