#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace game {

// The item model lives with the save and configuration records; users include those.
class Resource;
struct Equipment;
struct ResourcePack;
class MaterialResourceConfig;

// The one owner of the player's stock. Every change becomes the inventory record's entry,
// analytics, OnAnyResourceChanged and then the added or removed events, in that order.
class IInventory {
public:
    virtual ~IInventory() = default;

    // The inventory record's own list.
    virtual std::vector<Equipment>& Items() = 0;
    // In the order the resources were first asked for.
    virtual const std::vector<std::shared_ptr<Resource>>& Resources() const = 0;
    // True while the saved stock loads; counting listeners ignore events then.
    virtual bool InitializingResources() const = 0;

    virtual engine::Event<Equipment&>& OnAddItem() = 0;
    virtual engine::Event<Equipment&>& OnRemoveItem() = 0;
    virtual engine::Event<>& OnAnyResourceChanged() = 0;
    virtual engine::Event<Resource&, int>& OnResourceAdded() = 0;
    virtual engine::Event<Resource&, int, std::string_view>& OnResourceAddedWithSource() = 0;
    // The change as a negative number, or 0.
    virtual engine::Event<Resource&, int>& OnResourceRemoved() = 0;

    // Null when no held piece has the id.
    virtual Equipment* FindItem(const std::string& id) = 0;
    // Refuses (logged) a piece whose ID is already held.
    virtual void AddItem(Equipment equipment, std::string_view source) = 0;
    virtual void RemoveItem(const std::string& itemId, std::string_view source) = 0;
    // Whether the key names a unique item that the record lists as collected.
    virtual bool IsRequiredItemUniqueAndCollected(const std::string& key) = 0;

    // Made at 0, flagged new, on first request; null for a key without configuration.
    virtual Resource* GetResource(const std::string& key) = 0;
    // The resources above 0.
    virtual std::vector<Resource*> GetResources() = 0;
    // Quality descending, then level descending, then item type; ties keep the list order.
    virtual std::vector<Equipment*> GetSortedItems() = 0;
    // Null when every scrap material is left out.
    virtual const MaterialResourceConfig* GetPreferredMaterial(
        const std::vector<std::string>* apartThese = nullptr) = 0;
    virtual const MaterialResourceConfig* GetLeastOwnedMaterial(
        const std::vector<std::string>* apartThese = nullptr) = 0;
    virtual std::vector<ResourcePack> GetRandomScraps(int count) = 0;
    virtual const MaterialResourceConfig* GetRandomMaterial() = 0;
    virtual bool IsNewItemAvailable() = 0;
    virtual void MarkAllEquipmentsAsSeen() = 0;
    virtual void MarkEquipmentAsSeen(Equipment& equipment) = 0;
    virtual void MarkAllResourcesAsSeen() = 0;
    virtual void MarkResourceAsSeen(Resource& resource) = 0;
    // Whether the current harvest tool can gather the resource.
    virtual bool CanBeGathered(const std::string& key) = 0;
    virtual bool HaveEnoughResourceAmount(const std::string& key, int requiredAmount) = 0;
};

}  // namespace game
