#include "items/factory/ItemsFactory.h"

#include "assets/pools/ComponentKind.h"
#include "engine/core/Log.h"
#include "foundation/contracts/economy/EquipmentLootDrop.h"
#include "foundation/contracts/economy/HealthLootDrop.h"
#include "foundation/contracts/economy/PowerupLootDrop.h"
#include "foundation/contracts/economy/ResourceLootDrop.h"

namespace game {

namespace {

// The drop classes live above the pools; each kind is found by its contract.
template <typename TDrop>
const ComponentKind& DropKind(const char* address) {
    static const ComponentKind kind{
        address, [](engine::GameObject& object) -> engine::Component* {
            return dynamic_cast<engine::Component*>(object.GetComponent<TDrop>());
        }};
    return kind;
}

}  // namespace

// Loads the drop assets once; the first drop of each kind in a scene makes its first copy.
engine::Task<void> ItemsFactory::LoadResources() {
    co_await PopulateComponent(kResourceLootDrop, DropKind<IResourceLootDrop>(kResourceLootDrop),
                               INITIAL_POOL_SIZE);
    co_await PopulateComponent(kEquipmentLootDrop, DropKind<IEquipmentLootDrop>(kEquipmentLootDrop),
                               INITIAL_POOL_SIZE);
    co_await PopulateComponent(kPowerupLootDrop, DropKind<IPowerupLootDrop>(kPowerupLootDrop),
                               INITIAL_POOL_SIZE);
    co_await PopulateComponent(kHealthLootDrop, DropKind<IHealthLootDrop>(kHealthLootDrop),
                               INITIAL_POOL_SIZE);
}

template <typename TDrop>
engine::Task<TDrop*> ItemsFactory::TakeDrop(const char* address) {
    engine::Component* taken = co_await TakeComponent(address, DropKind<TDrop>(address));
    auto* drop = dynamic_cast<TDrop*>(taken);
    if (drop == nullptr) {
        engine::log::Error("ItemsFactory: no " + std::string(address) +
                           " could be made; nothing is dropped");
    }
    co_return drop;
}

engine::Task<void> ItemsFactory::CreateResourceLootDrop(const ResourceLootDropRequest& request) {
    return MakeResourceLootDrop(request);
}

// By value: the caller's request may be gone when the asset load resumes this.
engine::Task<void> ItemsFactory::MakeResourceLootDrop(ResourceLootDropRequest request) {
    IResourceLootDrop* drop = co_await TakeDrop<IResourceLootDrop>(kResourceLootDrop);
    if (drop == nullptr) {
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
        PutComponent(dynamic_cast<engine::Component*>(drop));
    }
}

// The configurations are the shipped ones, which outlive every drop.
engine::Task<void> ItemsFactory::CreateEquipmentLootDrop(engine::Vector3 position,
                                                         const EquipmentConfig& equipment,
                                                         std::string source,
                                                         std::optional<engine::Vector3> dropForce) {
    if (IEquipmentLootDrop* drop = co_await TakeDrop<IEquipmentLootDrop>(kEquipmentLootDrop)) {
        drop->OverrideForce(dropForce.value_or(engine::Vector3()));
        drop->Setup(position, equipment, source);
    }
}

engine::Task<void> ItemsFactory::CreateEquipmentLootDrop(engine::Vector3 position,
                                                         const EquipmentConfig& equipment,
                                                         QualityGrade quality, std::string source,
                                                         std::optional<engine::Vector3> dropForce) {
    if (IEquipmentLootDrop* drop = co_await TakeDrop<IEquipmentLootDrop>(kEquipmentLootDrop)) {
        drop->OverrideForce(dropForce.value_or(engine::Vector3()));
        drop->Setup(position, equipment, quality, source);
    }
}

engine::Task<void> ItemsFactory::CreateEquipmentLootDrop(engine::Vector3 position,
                                                         const ResourceBaseConfig& material,
                                                         std::string source, int count,
                                                         std::optional<engine::Vector3> dropForce) {
    if (IEquipmentLootDrop* drop = co_await TakeDrop<IEquipmentLootDrop>(kEquipmentLootDrop)) {
        drop->OverrideForce(dropForce.value_or(engine::Vector3()));
        if (!drop->Setup(position, material, source, count)) {
            PutComponent(dynamic_cast<engine::Component*>(drop));
        }
    }
}

// Power-ups and heals always fly their own random throw.
engine::Task<void> ItemsFactory::CreatePowerupLootDrop(engine::Vector3 position) {
    if (IPowerupLootDrop* drop = co_await TakeDrop<IPowerupLootDrop>(kPowerupLootDrop)) {
        drop->SetupPowerup(position);
    }
}

engine::Task<void> ItemsFactory::CreateHealthLootDrop(engine::Vector3 position) {
    if (IHealthLootDrop* drop = co_await TakeDrop<IHealthLootDrop>(kHealthLootDrop)) {
        drop->SetupHealth(position);
    }
}

}  // namespace game
