#include "items/factory/ItemsFactory.h"

#include "assets/pools/ComponentKind.h"
#include "engine/core/Log.h"
#include "foundation/contracts/economy/PowerupLootDrop.h"
#include "foundation/contracts/economy/ResourceLootDrop.h"

namespace game {

namespace {

// The drop classes live above the pools; they are found by their contract.
const ComponentKind& ResourceDropKind() {
    static const ComponentKind kind{
        ItemsFactory::kResourceLootDrop, [](engine::GameObject& object) -> engine::Component* {
            return dynamic_cast<engine::Component*>(object.GetComponent<IResourceLootDrop>());
        }};
    return kind;
}

const ComponentKind& PowerupDropKind() {
    static const ComponentKind kind{
        ItemsFactory::kPowerupLootDrop, [](engine::GameObject& object) -> engine::Component* {
            return dynamic_cast<engine::Component*>(object.GetComponent<IPowerupLootDrop>());
        }};
    return kind;
}

}  // namespace

// Loads the drop asset once; the first drop of a scene makes the first copy.
engine::Task<void> ItemsFactory::LoadResources() {
    co_await PopulateComponent(kResourceLootDrop, ResourceDropKind(), INITIAL_POOL_SIZE);
    co_await PopulateComponent(kPowerupLootDrop, PowerupDropKind(), INITIAL_POOL_SIZE);
}

// A power-up always flies its own random throw.
engine::Task<void> ItemsFactory::CreatePowerupLootDrop(engine::Vector3 position) {
    engine::Component* taken = co_await TakeComponent(kPowerupLootDrop, PowerupDropKind());
    if (auto* drop = dynamic_cast<IPowerupLootDrop*>(taken)) {
        drop->SetupPowerup(position);
    } else {
        engine::log::Error("ItemsFactory: no " + std::string(kPowerupLootDrop) +
                           " could be made; the power-up is not dropped");
    }
}

engine::Task<void> ItemsFactory::CreateResourceLootDrop(const ResourceLootDropRequest& request) {
    return MakeResourceLootDrop(request);
}

// By value: the caller's request may be gone when the asset load resumes this.
engine::Task<void> ItemsFactory::MakeResourceLootDrop(ResourceLootDropRequest request) {
    engine::Component* taken = co_await TakeComponent(kResourceLootDrop, ResourceDropKind());
    auto* drop = dynamic_cast<IResourceLootDrop*>(taken);
    if (drop == nullptr) {
        engine::log::Error("ItemsFactory: no " + std::string(kResourceLootDrop) +
                           " could be made; " + std::to_string(request.amount) + " " +
                           request.resourceKey + " from " + request.source + " are not dropped");
        co_return;
    }
    drop->OverrideForce(request.dropForce.value_or(engine::Vector3()));
    ResourceLootDropSetup setup;
    setup.position = request.position;
    setup.key = request.resourceKey;
    setup.source = request.source;
    setup.holdsAmount = request.amount;
    setup.flyDuration = request.flyDuration;
    setup.pickupAfterTime = request.pickupAfterTime;
    setup.enableShadow = request.shadow;
    setup.collectMethod = request.resourceKey == kNestStorageKey
                              ? ResourceCollectMethod::ZombieNestsStorage
                              : ResourceCollectMethod::Inventory;
    if (!drop->Setup(setup)) {
        PutComponent(taken);
    }
}

}  // namespace game
