/*
 * A unique item in the scene that can be found through a registry and is marked by a waypoint.
 * Enabling registers it and adds the waypoint once the scene is ready; disabling undoes both.
 * Picking it up records its id as collected, and the same id names the waypoint, so the two must
 * stay in step.
 */
#include "expeditions/registries/LootUniqueItem.h"

#include <memory>

#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "expeditions/registries/IUniqueItemRegistryService.h"
#include "foundation/scenes/Scene.h"
#include "world/services/IWorldObjectsSaveService.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

namespace {

// A free function taking the provider and id, so the delayed removal in OnDisable does not need a
// living item. The manager is fetched at the time of the call and may be null.
void RemoveWaypointOf(IWaypointManagerProvider* provider, const std::string& id) {
    IWaypointManager* manager = provider != nullptr ? provider->WaypointManager() : nullptr;
    if (manager != nullptr) {
        manager->RemoveWaypoint(id, true);
    }
}

}  // namespace

void LootUniqueItem::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class gets its own dependencies first, then this class adds the registry.
    LootResource::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LootUniqueItem::ConstructItem);
}

void LootUniqueItem::ConstructItem(IUniqueItemRegistryService& uniqueItemRegistryService) {
    uniqueItemRegistryService_ = &uniqueItemRegistryService;
}

// The waypoint steps wait for the scene: the manager is the scene's.
void LootUniqueItem::OnEnable() {
    // The callback may run after the item is destroyed, so it holds a Ref and tests it instead of
    // capturing this.
    Scene::Ready([self = engine::Ref<LootUniqueItem>(this)] {
        if (self) {
            self->AddWaypoint();
        }
    });
    // Unlike the waypoint, the registration does not wait for the scene.
    if (uniqueItemRegistryService_ != nullptr) {
        uniqueItemRegistryService_->Register(*this);
    }
}

// Takes what the removal needs: a destroyed item is gone by the time the scene is ready.
void LootUniqueItem::OnDisable() {
    // Dropped first, so a pickup after this point no longer calls back into the disabled item.
    pickupWaypoint_ = engine::ScopedSubscription();
    Scene::Ready(
        [provider = waypointManagerProvider_, id = Id] { RemoveWaypointOf(provider, id); });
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

// Without a save service the item counts as not collected.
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
    const ResourceBaseConfig* config = resourceConfig.Get();
    // A missing configuration or an empty sprite address passes a null icon; the waypoint is still
    // added.
    manager->AddWaypoint(
        Id, transform(), WaypointType::Item,
        config != nullptr && !config->sprite.empty()
            ? std::make_shared<const engine::Sprite>(engine::Sprite{config->sprite, {}, 100.0F})
            : nullptr,
        false);
    // Subscribed only once the waypoint has been added, so without a manager there is no pickup
    // handler to undo.
    pickupWaypoint_ = engine::ScopedSubscription(OnPickup(), [this] { RemoveWaypoint(); });
}

void LootUniqueItem::RemoveWaypoint() {
    pickupWaypoint_ = engine::ScopedSubscription();
    RemoveWaypointOf(waypointManagerProvider_, Id);
}

}  // namespace game
