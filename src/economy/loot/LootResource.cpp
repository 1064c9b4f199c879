/*
 * Shows a placed resource with its configured sprite, grants one unit on pickup and keeps it
 * hidden once the save service lists its Id as destroyed. Awake and OnInit both run the hiding
 * check, and OnInit then loads the sprite. The key from resourceConfig serves both the sprite
 * lookup and the grant, so the two concern the same resource.
 */
#include "economy/loot/LootResource.h"

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "economy/collecting/IResourceCollecting.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/services/IWorldObjectsSaveService.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {
namespace {

constexpr float kFlightTargetScale = 1.0F;
constexpr float kFlightDuration = 0.5F;

}  // namespace

void LootResource::Describe(engine::Schema<LootResource>& s) {
    s.Base<LootPickable>();
    s.Field("resourceConfig", &LootResource::resourceConfig);
}

void LootResource::InjectFrom(engine::IInstantiator& instantiator) {
    LootPickable::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LootResource::Construct);
}

void LootResource::Construct(IResourceCollecting& resourceCollecting,
                             IConfigsService& configsService,
                             IWorldObjectsSaveService& worldObjectsSaveService,
                             IWaypointManagerProvider& waypointManagerProvider) {
    resourceCollecting_ = &resourceCollecting;
    configsService_ = &configsService;
    worldObjectsSaveService_ = &worldObjectsSaveService;
    waypointManagerProvider_ = &waypointManagerProvider;
}

// Also at wake: one collected in an earlier visit never shows, whoever initializes it.
void LootResource::Awake() {
    HideIfCollected();
}

void LootResource::OnInit() {
    // If Awake ran before Construct had stored the save service, IsCollected was false there;
    // checking again catches that case.
    HideIfCollected();
    ShowResourceSprite();
}

void LootResource::HideIfCollected() {
    // An empty Id is not looked up, so an item without one is not hidden here.
    if (!Id.empty() && IsCollected()) {
        gameObject()->SetActive(false);
    }
}

void LootResource::ShowResourceSprite() {
    if (configsService_ == nullptr) {
        return;
    }
    const std::string key = GrantedResourceKey();
    const auto config = configsService_->GetResourceBaseConfig(key);
    if (config == nullptr || config->sprite.empty()) {
        engine::log::Error("LootResource " + gameObject()->Name() + ": resource \"" + key +
                           "\" has no configuration with a sprite; it shows none");
        return;
    }
    ShowSprite(config->sprite);
    // Update repeats this turn; doing it here too means the sprite is aligned before the next
    // Update.
    SetSpriteRotation();
}

void LootResource::PickupEvent() {
    // Recorded before the key is checked, so a pickup that ends up granting nothing is still
    // remembered.
    if (worldObjectsSaveService_ != nullptr && !Id.empty()) {
        worldObjectsSaveService_->AddToDestroyedResources(Id);
    }
    const std::string key = GrantedResourceKey();
    if (resourceCollecting_ == nullptr || key.empty()) {
        engine::log::Error("LootResource " + gameObject()->Name() + " grants nothing: " +
                           (key.empty() ? "it names no resource" : "nothing collects it"));
        return;
    }
    // One unit and no completion callback; the flight starts from the item's own position,
    // although PickUp has already deactivated the object.
    resourceCollecting_->CollectWithUi(key, 1, transform()->Position(), "world", kFlightTargetScale,
                                       kFlightDuration, nullptr, ResourceCollectMethod::Inventory);
}

bool LootResource::IsCollected() {
    return worldObjectsSaveService_ != nullptr && worldObjectsSaveService_->IsDestroyedResource(Id);
}

std::string LootResource::GrantedResourceKey() const {
    // An unset reference gives an empty key, which PickupEvent takes as nothing to grant.
    const ResourceBaseConfig* config = resourceConfig.Get();
    return config != nullptr ? config->key : std::string();
}

}  // namespace game
