/*
 * Reads amounts from the inventory and collected keys from the save data, and turns the
 * inventory's added and removed events into one change event.
 */
#include "items/inventory/ResourceStock.h"

#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"

namespace game {

ResourceStock::ResourceStock(IInventory& inventory, ISaveDataService& saveDataService)
    : inventory_(inventory), saveDataService_(saveDataService) {
    // The amount is dropped: listeners get only the key and can ask AmountOf for the new total.
    const auto relay = [this](Resource& resource, int) {
        onResourceChanged_.Raise(resource.Key());
    };
    added_ = engine::ScopedSubscription(inventory_.OnResourceAdded(), relay);
    removed_ = engine::ScopedSubscription(inventory_.OnResourceRemoved(), relay);
}

int ResourceStock::AmountOf(const std::string& key) {
    const Resource* resource = inventory_.GetResource(key);
    return resource != nullptr ? resource->Amount() : 0;
}

std::vector<std::string> ResourceStock::CollectedKeys() {
    std::vector<std::string> keys;
    for (const ResourceInfo& entry :
         saveDataService_.LoadData<InventorySaveData>()->collectedResources) {
        // Entries without a key are skipped; the rest keep their saved order.
        if (entry.Key.has_value()) {
            keys.push_back(*entry.Key);
        }
    }
    return keys;
}

}  // namespace game
