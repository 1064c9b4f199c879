#include "items/ItemsProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "items/PendingItemsServices.h"

namespace game {

void ItemsProjectInstaller::BindInventory(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::Inventory>();
}

void ItemsProjectInstaller::BindTrinkets(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::TrinketsFacade>()
        .FromSubContainerResolve<pending::TrinketsInstaller>();
}

void ItemsProjectInstaller::BindEquipmentRefund(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::EquipmentRefundFacade>()
        .FromSubContainerResolve<pending::EquipmentRefundInstaller>();
}

void ItemsProjectInstaller::BindCollectingTrackers(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::InventoryCollectingTrackerFactory>();
}

void ItemsProjectInstaller::BindArtifacts(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ArtifactsFacade>()
        .FromSubContainerResolve<pending::ArtifactsInstaller>()
        .NonLazy();
}

}  // namespace game
