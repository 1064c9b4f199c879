#include "hub/HubProjectInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"
#include "hub/PendingHubServices.h"
#include "hub/buildings/RepairableFacade.h"
#include "hub/maps/MapsService.h"
#include "hub/timers/CustomProgressService.h"
#include "hub/tool/HarvestToolUpgrade.h"
#include "objectives/IObjectiveHighlight.h"

namespace game {

void HubProjectInstaller::BindHubServices(engine::DiContainer& container) {
    container.BindInterfacesTo<HarvestToolUpgrade>();
    container.BindInterfacesTo<pending::GarageProgressService>();
    container.BindInterfacesTo<pending::GarageObjectivesService>();
    container.BindInterfacesTo<pending::NpcService>();
    // The one instance the zones facade hands out.
    container.BindInterfacesTo<MapsService>();
}

void HubProjectInstaller::BindScavengers(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ScavengersFacade>()
        .FromSubContainerResolve<pending::ScavengersInstaller>();
}

void HubProjectInstaller::BindRepairables(engine::DiContainer& container) {
    container.BindInterfacesTo<RepairableFacade>();
}

void HubProjectInstaller::BindNotifications(engine::DiContainer& container) {
    container.Install<pending::NotificationServicesInstaller>();
}

void HubProjectInstaller::BindSceneTimers(engine::DiContainer& container) {
    container.BindInterfacesTo<CustomProgressService>();
}

}  // namespace game
