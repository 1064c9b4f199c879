/*
 * Holds the live resources and the events around the saved stock, and serves them through the
 * inventory, grants and async start-up contracts. Equipment is reached through Items and lives in
 * the save record, while resources are objects kept here, shared between a key index and an
 * ordered list. Amounts change through AddResource or on the Resource itself, and both ways end in
 * OnChanged, which raises the resource events. InitializeAsync fills the resources and has to
 * finish before they are used.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/items/IResourceGrants.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/ICurrencyEvents.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"

namespace game {

// The player's stock over the inventory record, which it changes in place and never saves:
// the save service's next save writes it.
class Inventory final : public IInventory, public IResourceGrants, public IAsyncInitializable {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService, IAnalyticsService, ICurrencyEvents,
                              IHarvestToolUpgrade, IItemsFactory>;
    using Contracts = engine::Contracts<IInventory, IResourceGrants, IAsyncInitializable>;

    Inventory(ISaveDataService& saveDataService, IConfigsService& configsService,
              IAnalyticsService& analyticsService, ICurrencyEvents& currencyEvents,
              IHarvestToolUpgrade& toolUpgrade, IItemsFactory& itemsFactory);
    // A copy would share resources whose handlers still point at the original through their
    // captured this.
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // Loads the saved stock without raising events, then links the saved pieces.
    engine::Task<void> InitializeAsync() override;

    std::vector<Equipment>& Items() override;
    // Includes resources at 0, which GetResources leaves out.
    const std::vector<std::shared_ptr<Resource>>& Resources() const override { return order_; }
    // True only while InitializeAsync fills the resources, so it reads false before loading as
    // well as after.
    bool InitializingResources() const override { return initializingResources_; }

    engine::Event<Equipment&>& OnAddItem() override { return onAddItem_; }
    // Listeners get a copy that lives only for the raise, since the piece has left the list by
    // then.
    engine::Event<Equipment&>& OnRemoveItem() override { return onRemoveItem_; }
    engine::Event<>& OnAnyResourceChanged() override { return onAnyResourceChanged_; }
    engine::Event<Resource&, int>& OnResourceAdded() override { return onResourceAdded_; }
    // The source is a view, so a listener that keeps it past the call needs its own string.
    engine::Event<Resource&, int, std::string_view>& OnResourceAddedWithSource() override {
        return onResourceAddedWithSource_;
    }
    // The change arrives with its sign: spending 30 gives -30.
    engine::Event<Resource&, int>& OnResourceRemoved() override { return onResourceRemoved_; }

    Equipment* FindItem(const std::string& id) override;
    void AddItem(Equipment equipment, std::string_view source) override;
    void RemoveItem(const std::string& itemId, std::string_view source) override;
    bool IsRequiredItemUniqueAndCollected(const std::string& key) override;

    Resource* GetResource(const std::string& key) override;
    std::vector<Resource*> GetResources() override;
    void AddResource(const std::string& key, int amount, std::string_view source) override;
    std::vector<Equipment*> GetSortedItems() override;
    // A null list excludes nothing, and callers must be ready for a null result.
    const MaterialResourceConfig* GetPreferredMaterial(
        const std::vector<std::string>* apartThese = nullptr) override;
    const MaterialResourceConfig* GetLeastOwnedMaterial(
        const std::vector<std::string>* apartThese = nullptr) override;
    std::vector<ResourcePack> GetRandomScraps(int count) override;
    const MaterialResourceConfig* GetRandomMaterial() override;
    bool IsNewItemAvailable() override;
    void MarkAllEquipmentsAsSeen() override;
    void MarkEquipmentAsSeen(Equipment& equipment) override;
    void MarkAllResourcesAsSeen() override;
    void MarkResourceAsSeen(Resource& resource) override;
    bool CanBeGathered(const std::string& key) override;
    bool HaveEnoughResourceAmount(const std::string& key, int requiredAmount) override;

private:
    std::shared_ptr<InventorySaveData> Record();
    // Registers a new live resource, whereas the public overload of the same name changes the
    // amount of one.
    Resource* AddResource(const ResourceInfo& entry);
    void OnChanged(Resource& resource, int amount, int change, std::string_view source);
    void SendMovement(const Resource& resource, int amount, int change, std::string_view source);
    // Links each piece to its configuration and token.
    void Relink(std::vector<Equipment>& items);
    int CountSameStats(const Equipment& equipment);

    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    IAnalyticsService& analyticsService_;
    ICurrencyEvents& currencyEvents_;
    IHarvestToolUpgrade& toolUpgrade_;
    IItemsFactory& itemsFactory_;
    // Both containers share the same objects and are filled together in AddResource; a resource
    // missing from order_ could be found by key but would not appear in the lists.
    std::map<std::string, std::shared_ptr<Resource>> resources_;
    std::vector<std::shared_ptr<Resource>> order_;
    bool initializingResources_ = false;
    engine::Event<Equipment&> onAddItem_;
    engine::Event<Equipment&> onRemoveItem_;
    engine::Event<> onAnyResourceChanged_;
    engine::Event<Resource&, int> onResourceAdded_;
    engine::Event<Resource&, int, std::string_view> onResourceAddedWithSource_;
    engine::Event<Resource&, int> onResourceRemoved_;
};

}  // namespace game
