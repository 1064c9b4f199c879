#pragma once

#include <string>

#include "assets/pools/AbstractPoolV2.h"
#include "config/balance/QualityGrade.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/items/IItemsFactory.h"

namespace game {

// The pool of the world's pickable drops, one list per drop address. A drop is taken (the
// first-made free copy first), set up and thrown; it gives itself back with Put once its
// grant is over.
class ItemsFactory final : public AbstractPoolV2, public IItemsFactory {
public:
    using Deps = engine::Deps<IAssets, engine::World>;
    using Contracts = engine::Contracts<IItemsFactory, engine::IInitializable>;

    static constexpr const char* kResourceLootDrop = "ResourceLootDrop";
    static constexpr const char* kEquipmentLootDrop = "EquipmentLootDrop";
    static constexpr const char* kPowerupLootDrop = "PowerupLootDrop";
    static constexpr const char* kHealthLootDrop = "HealthLootDrop";
    // Collected into the running zombie nest's storage; every other key into the inventory.
    static constexpr const char* kNestStorageKey = "Mutagen";
    static constexpr const char* kUniqueItemsLabel = "unique_items";
    // Loaded ahead, so the first expedition chest need not wait for it.
    static constexpr const char* kWorldEquipmentChest = "WorldEquipmentChest";

    ItemsFactory(IAssets& assets, engine::World& world);

    void Initialize() override;

    engine::Task<void> CreateResourceLootDrop(const ResourceLootDropRequest& request) override;
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3 position,
                                               const EquipmentConfig& equipment, std::string source,
                                               std::optional<engine::Vector3> dropForce) override;
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3 position,
                                               const EquipmentConfig& equipment,
                                               QualityGrade quality, std::string source,
                                               std::optional<engine::Vector3> dropForce) override;
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3 position,
                                               const ResourceBaseConfig& material,
                                               std::string source, int count,
                                               std::optional<engine::Vector3> dropForce) override;
    engine::Task<void> CreatePowerupLootDrop(engine::Vector3 position) override;
    const std::vector<UniqueItemTemplate>& UniqueItemsPrefabs() override;
    engine::GameObject* CreateUniqueItem(const std::string& id, engine::Vector3 at) override;
    std::shared_ptr<const ResourceBaseConfig> GetUniqueItemConfig(const std::string& id) override;
    const UniqueItemTemplate* GetUniqueItem(const std::string& resourceKey) override;
    engine::Task<void> CreateHealthLootDrop(engine::Vector3 position) override;
    void Put(engine::Component& drop) override { PutComponent(&drop); }

protected:
    std::string GetName() const override { return "ItemsFactory"; }
    engine::Task<void> LoadResources() override;

private:
    // The kind's contract on a free or new copy; none (logged) when no copy could be made.
    template <typename TDrop>
    engine::Task<TDrop*> TakeDrop(const char* address);
    engine::Task<void> MakeResourceLootDrop(ResourceLootDropRequest request);
    // Read once, at first use: the asset service is ready only after the project is built.
    void LoadUniqueItems();
    const UniqueItemTemplate* FindUniqueItem(const std::string& id);

    IAssets& assets_;
    bool uniqueItemsLoaded_ = false;
    bool chestWarmedUp_ = false;
    std::vector<UniqueItemTemplate> uniqueItems_;
    std::vector<std::shared_ptr<const engine::Template>> uniqueItemPrefabs_;
};

}  // namespace game
