/*
 * Registers the bindings from which the container builds the player's gameplay services and the
 * facade over them.
 */
#include "player/gameplay/PlayerGameplayInstaller.h"

#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/contracts/expeditions/ICurrentZone.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/gameplay/PlayerCombatService.h"
#include "player/gameplay/PlayerExpeditionService.h"
#include "player/gameplay/PlayerGameplayFacade.h"
#include "player/gameplay/PlayerReviveService.h"
#include "player/gameplay/PlayerSpawnStrategyFactory.h"
#include "player/gameplay/PlayerSpawnerService.h"
#include "world/IBuildingVisibilityService.h"

namespace game {

void PlayerGameplayInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    // Bound under its own type, while the lines below bind by interface. Its constructor takes the
    // combat, expedition, spawner and revive contracts, so removing one of those bindings leaves
    // it without a dependency; IPlayerCoreFacade is not bound here and has to come from elsewhere.
    c.Bind<PlayerGameplayFacade>();
    c.BindInterfacesTo<PlayerCombatService>();
    c.BindInterfacesTo<PlayerExpeditionService>();
    c.BindInterfacesTo<PlayerSpawnerService>();
    c.BindInterfacesTo<PlayerSpawnStrategyFactory>();
    c.BindInterfacesTo<PlayerReviveService>();
}

}  // namespace game
