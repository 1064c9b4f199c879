/*
 * Resolves a key to a unique item, then searches the saved inventory record for that item's id.
 */
#include "objectives/kinds/UniqueItemCollected.h"

#include <algorithm>

#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/items/UniqueItemTemplate.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/InventorySaveData.h"

namespace game {

bool IsRequiredItemUniqueAndCollected(IItemsFactory& itemsFactory,
                                      ISaveDataService& saveDataService, const std::string& key) {
    // The key and the saved id are separate values, so the template is needed to get from one to
    // the other. An unknown key returns before the save data is loaded.
    const UniqueItemTemplate* unique = itemsFactory.GetUniqueItem(key);
    if (unique == nullptr) {
        return false;
    }
    const auto inventory = saveDataService.LoadData<InventorySaveData>();
    // A missing record counts as nothing collected.
    return inventory != nullptr &&
           std::ranges::find(inventory->collectedUniqueItemsIds, unique->id) !=
               inventory->collectedUniqueItemsIds.end();
}

}  // namespace game
