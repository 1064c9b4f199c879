#include "nests/gameplay/ZombieNestsGameplayInstaller.h"

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/world/ILightService.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/PendingNestsServices.h"
#include "nests/gameplay/ZombieNestRevivePointsRegistryService.h"
#include "nests/gameplay/ZombieNestsCompletableHandlersRegistry.h"
#include "nests/gameplay/ZombieNestsGameplayFacade.h"
#include "nests/generator/ZombieNestsChunkFactory.h"
#include "nests/generator/ZombieNestsGeneratorService.h"
#include "world/INavigationService.h"

namespace game {

void ZombieNestsGameplayInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<ZombieNestsGameplayFacade>();
    c.BindInterfacesTo<ZombieNestsChunkFactory>();
    c.BindInterfacesTo<pending::ZombieNestBarrelsRegistryService>();
    c.BindInterfacesTo<pending::ZombieNestGameplayProgressService>();
    c.BindInterfacesTo<ZombieNestRevivePointsRegistryService>();
    c.BindInterfacesTo<ZombieNestsGeneratorService>();
    c.BindInterfacesTo<pending::ZombieNestEnemySpawnPointsRegistry>();
    c.BindInterfacesTo<pending::ZombieNestGooPuddleRegistryService>();
    c.BindInterfacesTo<ZombieNestsCompletableHandlersRegistry>();
    c.BindInterfacesTo<pending::ZombieNestBarrelsWaypointsService>();
    c.BindInterfacesTo<pending::ZombieNestEnemySpawningService>();
    c.BindInterfacesTo<pending::ZombieNestsEnemyTrackerService>();
    c.BindInterfacesTo<pending::ZombieNestFinishService>();
    c.BindInterfacesTo<pending::ZombieNestWaypointArrowService>();
}

}  // namespace game
