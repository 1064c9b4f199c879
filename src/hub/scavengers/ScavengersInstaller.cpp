/*
 * Registers the facade and the six services it takes by interface, so that one container can build
 * the whole scavenger feature. The services also depend on each other, for example loot on the
 * calculator and the offers.
 */
#include "hub/scavengers/ScavengersInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "hub/scavengers/ScavengersBalanceCalculator.h"
#include "hub/scavengers/ScavengersFacade.h"
#include "hub/scavengers/ScavengersIdleLootService.h"
#include "hub/scavengers/ScavengersLootService.h"
#include "hub/scavengers/ScavengersOffersService.h"
#include "hub/scavengers/ScavengersStateService.h"
#include "hub/scavengers/ScavengersUpgradesService.h"
#include "objectives/IObjectiveSystem.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

void ScavengersInstaller::InstallBindings() {
    // Bound as itself, unlike the services below, which are reached through their interfaces. The
    // config service and the UI manager provider it also needs are not bound here.
    Container().Bind<ScavengersFacade>();
    Container().BindInterfacesTo<ScavengersStateService>();
    Container().BindInterfacesTo<ScavengersUpgradesService>();
    Container().BindInterfacesTo<ScavengersLootService>();
    Container().BindInterfacesTo<ScavengersBalanceCalculator>();
    Container().BindInterfacesTo<ScavengersIdleLootService>();
    Container().BindInterfacesTo<ScavengersOffersService>();
}

}  // namespace game
