/*
 * Ties the player's respawn event to disabling the available enemies; the subscription lives as
 * long as this object, which has no other behaviour.
 */
#include "combat/enemies/ClearHubOnPlayerRespawn.h"

#include "combat/enemies/IEnemyFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

ClearHubOnPlayerRespawn::ClearHubOnPlayerRespawn(IPlayerGameplayFacade& playerGameplay,
                                                 IEnemyFacade& enemyFacade)
    : respawn_(playerGameplay.Combat().OnPlayerRespawn(),
               [&enemyFacade] { enemyFacade.Spawning().DisableAvailableEnemies(); }) {}

}  // namespace game
