/*
 * Maps the world's services to their implementations in the dependency container, one small group
 * per static function. The functions keep no state and do not call each other, so the order of the
 * groups is set wholly by the caller. Rows bound with BindInterfacesTo are reached through their
 * interfaces alone, while those bound with BindInterfacesAndSelfTo can also be asked for by their
 * concrete type.
 */
#include "world/WorldProjectInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/economy/IResourceSupply.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "world/PendingWorldServices.h"
#include "world/actors/ActorRepositoryService.h"
#include "world/compass/CompassInstaller.h"
#include "world/lights/LightService.h"
#include "world/map/MapProvider.h"
#include "world/navigation/AstarService.h"
#include "world/props/FlyingBirdFactory.h"
#include "world/props/FlyingBirdPool.h"
#include "world/services/LevelEventsService.h"
#include "world/services/WaypointArrowService.h"
#include "world/services/WorldObjectsSaveService.h"
#include "world/services/WorldObjectsService.h"
#include "world/treasure/EnvironmentFactory.h"
#include "world/waypoints/WaypointManagerProvider.h"

namespace game {

void WorldProjectInstaller::BindMapTypeProvider(engine::DiContainer& container) {
    // Bound under its own type too, so a class may depend on MapTypeProvider directly; narrowing
    // this to the interfaces would leave such a dependency unresolved.
    container.BindInterfacesAndSelfTo<MapTypeProvider>();
}

void WorldProjectInstaller::BindLevelEvents(engine::DiContainer& container) {
    container.BindInterfacesTo<LevelEventsService>();
}

void WorldProjectInstaller::BindLights(engine::DiContainer& container) {
    container.BindInterfacesTo<LightService>();
}

void WorldProjectInstaller::BindScenePresence(engine::DiContainer& container) {
    // Users depend on IBuildingVisibilityService alone, so another implementation can take this
    // row without a change to them.
    container.BindInterfacesTo<pending::BuildingVisibilityService>();
    container.BindInterfacesAndSelfTo<WaypointManagerProvider>();
    container.BindInterfacesAndSelfTo<MapProvider>();
}

void WorldProjectInstaller::BindCompass(engine::DiContainer& container) {
    // The compass rows are listed in their own installer and take this function's place in the
    // binding order.
    container.Install<CompassInstaller>();
}

void WorldProjectInstaller::BindFlyingBirdFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<FlyingBirdFactory>();
}

void WorldProjectInstaller::BindFlyingBirdPool(engine::DiContainer& container) {
    container.BindInterfacesTo<FlyingBirdPool>();
}

void WorldProjectInstaller::BindEnvironmentFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<EnvironmentFactory>();
}

void WorldProjectInstaller::BindNavigation(engine::DiContainer& container) {
    container.BindInterfacesTo<AstarService>();
}

void WorldProjectInstaller::BindActorRepository(engine::DiContainer& container) {
    // Serves IActorRepositoryService, the one contract the class declares. UniqueId components
    // receive it by injection and enter their objects in it.
    container.BindInterfacesTo<ActorRepositoryService>();
}

void WorldProjectInstaller::BindMapWorldObjectsSave(engine::DiContainer& container) {
    container.BindInterfacesTo<WorldObjectsSaveService>();
}

void WorldProjectInstaller::BindWorldObjects(engine::DiContainer& container) {
    container.BindInterfacesTo<WorldObjectsService>();
}

void WorldProjectInstaller::BindWaypointArrow(engine::DiContainer& container) {
    container.BindInterfacesTo<WaypointArrowService>();
}

}  // namespace game
