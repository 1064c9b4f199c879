/*
 * Binds the hub's services into a dependency injection container, so that other code can ask for
 * them by interface and need not name the concrete class. The functions are static and keep no
 * state: each adds its rows to the container it is given, and the caller chooses both the
 * container and the moment. Services that belong to one play scene have functions of their own,
 * apart from the project-wide rows.
 */
#include "hub/HubProjectInstaller.h"

#include "assets/factories/IUiFactory.h"
#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"
#include "hub/buildings/RepairableFacade.h"
#include "hub/garage/GarageDialogs.h"
#include "hub/garage/GarageObjectiveWidgetPool.h"
#include "hub/garage/GarageObjectivesService.h"
#include "hub/garage/GarageProgressService.h"
#include "hub/maps/MapsService.h"
#include "hub/npcs/NpcEncounterRegistryService.h"
#include "hub/npcs/NpcService.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersIdleLootService.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/IScavengersOffersService.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ScavengersFacade.h"
#include "hub/scavengers/ScavengersInstaller.h"
#include "hub/timers/CustomProgressService.h"
#include "hub/tool/HarvestToolUpgrade.h"
#include "objectives/IObjectiveHighlight.h"

namespace game {

// Rows are added in the order written, and this whole block lands at one place in the caller's
// binding order; a service that must stand elsewhere needs its own function.
void HubProjectInstaller::BindHubServices(engine::DiContainer& container) {
    container.BindInterfacesTo<HarvestToolUpgrade>();
    container.BindInterfacesTo<GarageProgressService>();
    container.BindInterfacesTo<GarageObjectivesService>();
    container.BindInterfacesTo<GarageDialogs>();
    container.BindInterfacesTo<NpcService>();
    // The one instance the zones facade hands out.
    container.BindInterfacesTo<MapsService>();
}

void HubProjectInstaller::BindScavengers(engine::DiContainer& container) {
    // The facade is resolved from a sub-container set up by ScavengersInstaller, not constructed
    // from this container's rows directly. A new service that only the scavengers use therefore
    // belongs in that installer.
    container.BindInterfacesTo<ScavengersFacade>().FromSubContainerResolve<ScavengersInstaller>();
}

void HubProjectInstaller::BindRepairables(engine::DiContainer& container) {
    container.BindInterfacesTo<RepairableFacade>();
}

void HubProjectInstaller::BindGarageObjectiveWidgetPool(engine::DiContainer& container) {
    container.BindInterfacesTo<GarageObjectiveWidgetPool>();
}

void HubProjectInstaller::BindSceneTimers(engine::DiContainer& container) {
    container.BindInterfacesTo<CustomProgressService>();
}

// Meant for a scene's container: bound in a longer-lived one, the registry would carry encounters
// from one scene into the next.
void HubProjectInstaller::BindNpcEncounterRegistry(engine::DiContainer& container) {
    container.BindInterfacesTo<NpcEncounterRegistryService>();
}

}  // namespace game
