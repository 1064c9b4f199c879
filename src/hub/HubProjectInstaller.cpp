#include "hub/HubProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "hub/PendingHubServices.h"

namespace game {

void HubProjectInstaller::BindHubServices(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::HarvestToolUpgrade>();
    container.BindInterfacesTo<pending::GarageProgressService>();
    container.BindInterfacesTo<pending::GarageObjectivesService>();
    container.BindInterfacesTo<pending::NpcService>();
    // The one instance the zones facade hands out.
    container.BindInterfacesTo<pending::MapsService>();
}

void HubProjectInstaller::BindScavengers(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ScavengersFacade>()
        .FromSubContainerResolve<pending::ScavengersInstaller>();
}

void HubProjectInstaller::BindNotifications(engine::DiContainer& container) {
    container.Install<pending::NotificationServicesInstaller>();
}

}  // namespace game
