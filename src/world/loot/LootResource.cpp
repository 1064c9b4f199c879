/*
 * Keeps a one-time pickup from coming back. PickupEvent hands the Id to the save service, and
 * Awake asks that service about the Id and switches the object off if it is on record. Injection
 * has to come before Awake: without the service IsCollected answers false and the object stays
 * visible.
 */
#include "world/loot/LootResource.h"

#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "world/services/IWorldObjectsSaveService.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void LootResource::Describe(engine::Schema<LootResource>& s) {
    s.Field("Id", &LootResource::Id);
    s.Field("resourceConfig", &LootResource::resourceConfig);
}

void LootResource::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LootResource::Construct);
}

void LootResource::Construct(IWorldObjectsSaveService& worldObjectsSaveService,
                             IWaypointManagerProvider& waypointManagerProvider) {
    worldObjectsSaveService_ = &worldObjectsSaveService;
    waypointManagerProvider_ = &waypointManagerProvider;
}

void LootResource::Awake() {
    // An object with an empty Id is not looked up and stays active.
    if (!Id.empty() && IsCollected()) {
        gameObject()->SetActive(false);
    }
}

void LootResource::PickupEvent() {
    if (worldObjectsSaveService_ != nullptr) {
        worldObjectsSaveService_->AddToDestroyedResources(Id);
    }
    // Listeners are told last, after the service has been given the Id.
    picked_.Raise();
}

bool LootResource::IsCollected() {
    return worldObjectsSaveService_ != nullptr && worldObjectsSaveService_->IsDestroyedResource(Id);
}

}  // namespace game
