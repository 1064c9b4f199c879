#include "economy/loot/LootResource.h"

#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "world/services/IWorldObjectsSaveService.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void LootResource::Describe(engine::Schema<LootResource>& s) {
    s.Base<LootPickable>();
    s.Field("resourceConfig", &LootResource::resourceConfig);
}

void LootResource::InjectFrom(engine::IInstantiator& instantiator) {
    LootPickable::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LootResource::Construct);
}

void LootResource::Construct(IWorldObjectsSaveService& worldObjectsSaveService,
                             IWaypointManagerProvider& waypointManagerProvider) {
    worldObjectsSaveService_ = &worldObjectsSaveService;
    waypointManagerProvider_ = &waypointManagerProvider;
}

void LootResource::Awake() {
    OnInit();
}

// Also at wake: one collected in an earlier visit never shows, whoever initializes it.
void LootResource::OnInit() {
    if (!Id.empty() && IsCollected()) {
        gameObject()->SetActive(false);
    }
}

void LootResource::PickupEvent() {
    if (worldObjectsSaveService_ != nullptr) {
        worldObjectsSaveService_->AddToDestroyedResources(Id);
    }
}

bool LootResource::IsCollected() {
    return worldObjectsSaveService_ != nullptr && worldObjectsSaveService_->IsDestroyedResource(Id);
}

std::string LootResource::GrantedResourceKey() const {
    const ResourceBaseConfig* config = resourceConfig.Get();
    return config != nullptr ? config->key : std::string();
}

}  // namespace game
