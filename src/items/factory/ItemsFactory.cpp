/*
 * Makes loot drops from pools and unique items from templates. A drop request takes a pooled
 * component through TakeDrop, which may suspend while the asset loads, and then sets up its
 * contents; a resource or material drop that refuses its setup goes back to the pool. Unique items
 * are read once, on first use, into two lists that share their indexes, and lookups by id or
 * resource key run over the first list.
 */
#include "items/factory/ItemsFactory.h"

#include "assets/pools/ComponentKind.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/UniqueItemTemplate.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/economy/EquipmentLootDrop.h"
#include "foundation/contracts/economy/HealthLootDrop.h"
#include "foundation/contracts/economy/PowerupLootDrop.h"
#include "foundation/contracts/economy/ResourceLootDrop.h"

namespace game {

namespace {

// The drop classes live above the pools; each kind is found by its contract.
template <typename TDrop>
const ComponentKind& DropKind(const char* address) {
    // The static exists once per TDrop and keeps the address of the first call, so each contract
    // must go with a single address. The loader and the Create methods use the same pairs.
    static const ComponentKind kind{
        address, [](engine::GameObject& object) -> engine::Component* {
            // A contract need not derive from Component, so the cast crosses over to the component
            // side; a missing drop gives null.
            return dynamic_cast<engine::Component*>(object.GetComponent<TDrop>());
        }};
    return kind;
}

}  // namespace

ItemsFactory::ItemsFactory(IAssets& assets, engine::World& world)
    : AbstractPoolV2(assets, world), assets_(assets) {}

// With the drops' warm-up, as the asset service is ready only once the project is built; it is
// not awaited and its result not kept, and a failed load is logged.
void ItemsFactory::Initialize() {
    AbstractPoolV2::Initialize();
    // The flag is set before the load starts, so a repeated Initialize does not start it again.
    if (!chestWarmedUp_) {
        chestWarmedUp_ = true;
        assets_.LoadAsync<const engine::Template>(kWorldEquipmentChest, IAssets::kCommonCategory)
            .Forget();
    }
}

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
    // The cast gives null both for no component and for one without the contract, and both end in
    // the log entry below.
    auto* drop = dynamic_cast<TDrop*>(taken);
    if (drop == nullptr) {
        engine::log::Error("ItemsFactory: no " + std::string(address) +
                           " could be made; nothing is dropped");
    }
    co_return drop;
}

engine::Task<void> ItemsFactory::CreateResourceLootDrop(const ResourceLootDropRequest& request) {
    // Not a coroutine itself: the request is copied into the by-value parameter during this call,
    // before a suspension can happen.
    return MakeResourceLootDrop(request);
}

// By value: the caller's request may be gone when the asset load resumes this.
engine::Task<void> ItemsFactory::MakeResourceLootDrop(ResourceLootDropRequest request) {
    IResourceLootDrop* drop = co_await TakeDrop<IResourceLootDrop>(kResourceLootDrop);
    if (drop == nullptr) {
        // The callback runs even though no drop exists, so a caller that counts on it is not left
        // waiting.
        if (request.onCollected) {
            request.onCollected();
        }
        co_return;
    }
    // Called also without a requested force, with a zero vector, so a reused drop does not keep
    // the force of an earlier use.
    drop->OverrideForce(request.dropForce.value_or(engine::Vector3()));
    ResourceLootDropSetup setup;
    setup.position = request.position;
    setup.key = request.resourceKey;
    setup.source = request.source;
    setup.holdsAmount = request.amount;
    setup.flyDuration = request.flyDuration;
    setup.pickupAfterTime = request.pickupAfterTime;
    setup.enableShadow = request.shadow;
    // The nest storage key is the one exception; other keys are collected into the inventory.
    setup.collectMethod = request.resourceKey == kNestStorageKey
                              ? ResourceCollectMethod::ZombieNestsStorage
                              : ResourceCollectMethod::Inventory;
    setup.onCollected = request.onCollected;
    if (!drop->Setup(setup)) {
        // A refused setup returns the drop to the pool and then reports it collected, as when no
        // drop could be made.
        PutComponent(dynamic_cast<engine::Component*>(drop));
        if (request.onCollected) {
            request.onCollected();
        }
    }
}

// The configurations are the shipped ones, which outlive every drop.
engine::Task<void> ItemsFactory::CreateEquipmentLootDrop(engine::Vector3 position,
                                                         const EquipmentConfig& equipment,
                                                         std::string source,
                                                         std::optional<engine::Vector3> dropForce) {
    // A null drop was already logged by TakeDrop; the call then ends with nothing placed.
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
        // This form of Setup can refuse; the unused drop then goes back to the pool.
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

void ItemsFactory::LoadUniqueItems() {
    if (uniqueItemsLoaded_) {
        return;
    }
    // Set before reading, so the lists are built once even if no template was found. Nothing below
    // adds to them afterwards, which keeps the pointers handed out from them valid.
    uniqueItemsLoaded_ = true;
    for (const std::shared_ptr<const engine::Template>& prefab :
         assets_.GetAssets<const engine::Template>(kUniqueItemsLabel)) {
        if (prefab == nullptr) {
            continue;
        }
        UniqueItemTemplate item = ReadUniqueItemTemplate(*prefab);
        if (item.id.empty()) {
            engine::log::Error("ItemsFactory: a template under \"" +
                               std::string(kUniqueItemsLabel) +
                               "\" holds no LootUniqueItem with an Id; it is left out");
            continue;
        }
        // Both lists grow together and skipped templates enter neither, so an index names the same
        // item in each.
        uniqueItems_.push_back(std::move(item));
        uniqueItemPrefabs_.push_back(prefab);
    }
}

const std::vector<UniqueItemTemplate>& ItemsFactory::UniqueItemsPrefabs() {
    LoadUniqueItems();
    return uniqueItems_;
}

const UniqueItemTemplate* ItemsFactory::FindUniqueItem(const std::string& id) {
    LoadUniqueItems();
    // With duplicate ids the first template read wins.
    for (const UniqueItemTemplate& item : uniqueItems_) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

engine::GameObject* ItemsFactory::CreateUniqueItem(const std::string& id, engine::Vector3 at) {
    const UniqueItemTemplate* item = FindUniqueItem(id);
    if (item == nullptr) {
        engine::log::Error("No such unique item with ID: " + id);
        return nullptr;
    }
    // The item's place in the first list gives its prefab: the third entry has index 2 and is made
    // from uniqueItemPrefabs_[2]. This works because FindUniqueItem returns a pointer into
    // uniqueItems_ and not to a copy.
    const auto index = static_cast<std::size_t>(item - uniqueItems_.data());
    return assets_.Instantiate(*uniqueItemPrefabs_[index], at);
}

std::shared_ptr<const ResourceBaseConfig> ItemsFactory::GetUniqueItemConfig(const std::string& id) {
    const UniqueItemTemplate* item = FindUniqueItem(id);
    return item != nullptr ? item->resource : nullptr;
}

const UniqueItemTemplate* ItemsFactory::GetUniqueItem(const std::string& resourceKey) {
    for (const UniqueItemTemplate& item : UniqueItemsPrefabs()) {
        // Items without a resource are passed over; for a shared key the first one read is
        // returned.
        if (item.resource != nullptr && item.resource->key == resourceKey) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace game
