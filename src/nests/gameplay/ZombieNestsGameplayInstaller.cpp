/*
 * Fills a nest run's container with the services that its facade, level build and play resolve.
 * Making the facade pulls in the nine services it takes that are bound here, and those in turn
 * pull in their own dependencies. The nests core it also takes is not bound here, and neither are
 * the asset, config, light and navigation services the generator side needs, so the container must
 * get them from elsewhere.
 */
#include "nests/gameplay/ZombieNestsGameplayInstaller.h"

#include "assets/IAssets.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "economy/loot/ILootDropHolder.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/scenes/ISceneService.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/gameplay/ZombieNestBarrelsRegistryService.h"
#include "nests/gameplay/ZombieNestBarrelsWaypointsService.h"
#include "nests/gameplay/ZombieNestEnemySpawnPointsRegistry.h"
#include "nests/gameplay/ZombieNestEnemySpawningService.h"
#include "nests/gameplay/ZombieNestFinishService.h"
#include "nests/gameplay/ZombieNestGameplayProgressService.h"
#include "nests/gameplay/ZombieNestGooPuddleRegistryService.h"
#include "nests/gameplay/ZombieNestRevivePointsRegistryService.h"
#include "nests/gameplay/ZombieNestWaypointArrowService.h"
#include "nests/gameplay/ZombieNestsCompletableHandlersRegistry.h"
#include "nests/gameplay/ZombieNestsEnemyTrackerService.h"
#include "nests/gameplay/ZombieNestsGameplayFacade.h"
#include "nests/generator/ZombieNestsChunkFactory.h"
#include "nests/generator/ZombieNestsGeneratorService.h"
#include "world/INavigationService.h"
#include "world/services/IWorldObjectsService.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void ZombieNestsGameplayInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<ZombieNestsGameplayFacade>();
    // Its contracts include engine::IDisposable besides the factory interface, and Dispose is what
    // releases the chunk templates, so binding the factory interface alone would lose that
    // release.
    c.BindInterfacesTo<ZombieNestsChunkFactory>();
    c.BindInterfacesTo<ZombieNestBarrelsRegistryService>();
    c.BindInterfacesTo<ZombieNestGameplayProgressService>();
    c.BindInterfacesTo<ZombieNestRevivePointsRegistryService>();
    // Takes the chunk factory bound above, so both work with the same chunks parent.
    c.BindInterfacesTo<ZombieNestsGeneratorService>();
    c.BindInterfacesTo<ZombieNestEnemySpawnPointsRegistry>();
    c.BindInterfacesTo<ZombieNestGooPuddleRegistryService>();
    c.BindInterfacesTo<ZombieNestsCompletableHandlersRegistry>();
    // The facade does not take this service, so making the facade does not make it; the same goes
    // for the enemy spawning, finish and arrow services.
    c.BindInterfacesTo<ZombieNestBarrelsWaypointsService>();
    c.BindInterfacesTo<ZombieNestEnemySpawningService>();
    c.BindInterfacesTo<ZombieNestsEnemyTrackerService>();
    // Nothing asks for it: it follows the run's events from its making.
    c.BindInterfacesTo<ZombieNestFinishService>().NonLazy();
    c.BindInterfacesTo<ZombieNestWaypointArrowService>();
}

}  // namespace game
