/*
 * Binds the enemy services in the container so that the facade can receive them through its
 * constructor. Six are bound by their interfaces and the facade by its own type. The scene service
 * and zones queries that the facade also asks for are not bound here, so the container must get
 * them elsewhere.
 */
#include "combat/enemies/EnemyInstaller.h"

#include "combat/enemies/EnemyCombatService.h"
#include "combat/enemies/EnemyFacade.h"
#include "combat/enemies/EnemyGuidanceService.h"
#include "combat/enemies/EnemyPool.h"
#include "combat/enemies/EnemyRegistryService.h"
#include "combat/enemies/EnemySpawningService.h"
#include "combat/enemies/EnemyUnlockService.h"
#include "config/IConfigsService.h"
#include "engine/scene/World.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void EnemyInstaller::InstallBindings() {
    auto& c = Container();
    // Its deps name the interfaces of the six services bound below, so dropping one of those lines
    // leaves the facade without a dependency.
    c.Bind<EnemyFacade>();
    c.BindInterfacesTo<EnemyCombatService>();
    c.BindInterfacesTo<EnemySpawningService>();
    c.BindInterfacesTo<EnemyGuidanceService>();
    c.BindInterfacesTo<EnemyUnlockService>();
    c.BindInterfacesTo<EnemyRegistryService>();
    c.BindInterfacesTo<EnemyPool>();
}

}  // namespace game
