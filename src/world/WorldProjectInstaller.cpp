#include "world/WorldProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "world/PendingWorldServices.h"

namespace game {

void WorldProjectInstaller::BindMapTypeProvider(engine::DiContainer& container) {
    container.BindInterfacesAndSelfTo<MapTypeProvider>();
}

void WorldProjectInstaller::BindRepairables(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::RepairableFacade>();
}

void WorldProjectInstaller::BindLights(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::LightService>();
}

void WorldProjectInstaller::BindScenePresence(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::BuildingVisibilityService>();
    container.BindInterfacesAndSelfTo<pending::WaypointManagerProvider>();
    container.BindInterfacesAndSelfTo<pending::MapProvider>();
}

void WorldProjectInstaller::BindWorldChests(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::WorldGambleChestRepository>();
    container.BindInterfacesTo<pending::WorldChestsService>();
    container.BindInterfacesTo<pending::WorldChestFactory>();
}

void WorldProjectInstaller::BindCompass(engine::DiContainer& container) {
    container.Install<pending::CompassInstaller>();
}

}  // namespace game
