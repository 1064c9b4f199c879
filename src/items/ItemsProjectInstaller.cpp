#include "items/ItemsProjectInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "items/PendingItemsServices.h"
#include "items/artifacts/ArtifactsFacade.h"
#include "items/artifacts/ArtifactsInstaller.h"
#include "items/artifacts/IArtifactsSaveService.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ResourceStock.h"
#include "items/trinkets/TrinketsFacade.h"
#include "items/trinkets/TrinketsInstaller.h"
#include "world/actors/IActorRepositoryService.h"

namespace game {

void ItemsProjectInstaller::BindInventory(engine::DiContainer& container) {
    container.BindInterfacesTo<Inventory>();
    container.BindInterfacesTo<ResourceStock>();
}

void ItemsProjectInstaller::BindEquipmentFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<EquipmentFactory>();
}

void ItemsProjectInstaller::BindTrinkets(engine::DiContainer& container) {
    container.BindInterfacesTo<TrinketsFacade>().FromSubContainerResolve<TrinketsInstaller>();
}

void ItemsProjectInstaller::BindEquipmentRefund(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::EquipmentRefundFacade>()
        .FromSubContainerResolve<pending::EquipmentRefundInstaller>();
}

void ItemsProjectInstaller::BindCollectingTrackers(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::InventoryCollectingTrackerFactory>();
}

void ItemsProjectInstaller::BindArtifacts(engine::DiContainer& container) {
    container.BindInterfacesTo<ArtifactsFacade>()
        .FromSubContainerResolve<ArtifactsInstaller>()
        .NonLazy();
}

}  // namespace game
