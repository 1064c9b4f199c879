/*
 * Reads back what an item grid displays by walking its slot pool, so a test can compare it with a
 * plain list of strings.
 */
#pragma once

#include <string>
#include <vector>

#include "config/records/IItem.h"
#include "config/records/IItemConfig.h"
#include "items/inventory/ItemGrid.h"
#include "items/ui/InventoryGridSlot.h"
#include "persistence/records/ItemRecords.h"

namespace inventory_test {

// The ids (pieces) or keys (resources) an item grid shows, in slot order.
inline std::vector<std::string> ShownItems(game::ItemGrid& grid) {
    std::vector<std::string> shown;
    game::GameObjectPool::Pool* pool = grid.GetPool(typeid(game::InventoryGridSlot));
    // A grid without a pool for these slots gives an empty list.
    if (pool == nullptr) {
        return shown;
    }
    for (const auto& pooled : pool->pooledObjects) {
        auto* slot = dynamic_cast<game::InventoryGridSlot*>(pooled.Get());
        // Inactive and empty slots are skipped without a gap, so a position in the result is not a
        // slot index.
        if (slot == nullptr || !slot->gameObject()->ActiveSelf() || slot->Item() == nullptr) {
            continue;
        }
        const auto* piece = dynamic_cast<const game::Equipment*>(slot->Item());
        const game::IItemConfig* config = slot->Item()->ItemConfig();
        // An item with neither a piece id nor a configuration adds an empty string, keeping the
        // count right.
        shown.push_back(piece != nullptr ? piece->UniqueId()
                                         : (config != nullptr ? config->Key() : std::string()));
    }
    return shown;
}

}  // namespace inventory_test
