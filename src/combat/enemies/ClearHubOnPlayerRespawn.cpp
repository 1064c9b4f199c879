#include "combat/enemies/ClearHubOnPlayerRespawn.h"

#include "combat/enemies/IEnemyFacade.h"
#include "foundation/contracts/player/IPlayerCombatService.h"

namespace game {

ClearHubOnPlayerRespawn::ClearHubOnPlayerRespawn(IPlayerCombatService& playerCombat,
                                                 IEnemyFacade& enemyFacade)
    : respawn_(playerCombat.OnPlayerRespawn(),
               [&enemyFacade] { enemyFacade.Spawning().DisableAvailableEnemies(); }) {}

}  // namespace game
