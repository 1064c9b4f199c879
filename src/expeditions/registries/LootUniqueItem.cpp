#include "expeditions/registries/LootUniqueItem.h"

#include "engine/di/Instantiator.h"
#include "expeditions/registries/IUniqueItemRegistryService.h"
#include "world/services/IWorldObjectsSaveService.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void LootUniqueItem::InjectFrom(engine::IInstantiator& instantiator) {
    LootResource::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LootUniqueItem::ConstructItem);
}

void LootUniqueItem::ConstructItem(IUniqueItemRegistryService& uniqueItemRegistryService) {
    uniqueItemRegistryService_ = &uniqueItemRegistryService;
}

void LootUniqueItem::OnEnable() {
    AddWaypoint();
    if (uniqueItemRegistryService_ != nullptr) {
        uniqueItemRegistryService_->Register(*this);
    }
}

void LootUniqueItem::OnDisable() {
    RemoveWaypoint();
    if (uniqueItemRegistryService_ != nullptr) {
        uniqueItemRegistryService_->Unregister(*this);
    }
}

void LootUniqueItem::PickupEvent() {
    LootResource::PickupEvent();
    if (worldObjectsSaveService_ != nullptr) {
        worldObjectsSaveService_->AddUniqueItemToCollected(Id);
    }
}

bool LootUniqueItem::IsCollected() {
    return worldObjectsSaveService_ != nullptr &&
           worldObjectsSaveService_->IsUniqueItemCollected(Id);
}

void LootUniqueItem::AddWaypoint() {
    IWaypointManager* manager =
        waypointManagerProvider_ != nullptr ? waypointManagerProvider_->WaypointManager() : nullptr;
    if (manager == nullptr) {
        return;
    }
    manager->AddWaypoint(Id, transform(), WaypointType::Item, false);
    pickupWaypoint_ = engine::ScopedSubscription(OnPickup(), [this] { RemoveWaypoint(); });
}

void LootUniqueItem::RemoveWaypoint() {
    pickupWaypoint_ = engine::ScopedSubscription();
    IWaypointManager* manager =
        waypointManagerProvider_ != nullptr ? waypointManagerProvider_->WaypointManager() : nullptr;
    if (manager != nullptr) {
        manager->RemoveWaypoint(Id, true);
    }
}

}  // namespace game
