/*
 * Binds the item services into the project container in separate groups, so the caller can place
 * each group where the order needs it. Plain rows bind a class by its interfaces; trinkets,
 * equipment refund and artifacts instead take a facade out of a sub-container filled by its own
 * installer, which keeps their helper services out of the project container. The functions hold no
 * state and work only on the container passed in.
 */
#include "items/ItemsProjectInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "items/artifacts/ArtifactsFacade.h"
#include "items/artifacts/ArtifactsInstaller.h"
#include "items/artifacts/IArtifactsSaveService.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/equipment/EquipmentRefundFacade.h"
#include "items/equipment/EquipmentRefundInstaller.h"
#include "items/equipment/EquipmentUpgrade.h"
#include "items/equipment/IRefundStrategyFactory.h"
#include "items/factory/ItemsFactory.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ResourceStock.h"
#include "items/tracker/InventoryCollectingTrackerFactory.h"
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

void ItemsProjectInstaller::BindItemsFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<ItemsFactory>();
}

void ItemsProjectInstaller::BindTrinkets(engine::DiContainer& container) {
    container.BindInterfacesTo<TrinketsFacade>().FromSubContainerResolve<TrinketsInstaller>();
}

// Only the refund facade comes from the sub-container; EquipmentUpgrade is bound straight into the
// project container.
void ItemsProjectInstaller::BindEquipmentRefund(engine::DiContainer& container) {
    container.BindInterfacesTo<EquipmentRefundFacade>()
        .FromSubContainerResolve<EquipmentRefundInstaller>();
    container.BindInterfacesTo<EquipmentUpgrade>();
}

void ItemsProjectInstaller::BindCollectingTrackers(engine::DiContainer& container) {
    container.BindInterfacesTo<InventoryCollectingTrackerFactory>();
}

// ArtifactsInstaller also binds the save service, but inside the sub-container, so project code
// reaches it through the facade's SaveService(). NonLazy asks for the facade without waiting for a
// first request, unlike the other rows here.
void ItemsProjectInstaller::BindArtifacts(engine::DiContainer& container) {
    container.BindInterfacesTo<ArtifactsFacade>()
        .FromSubContainerResolve<ArtifactsInstaller>()
        .NonLazy();
}

}  // namespace game
