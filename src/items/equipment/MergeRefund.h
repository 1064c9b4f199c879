#pragma once

#include "engine/di/Declarations.h"
#include "items/equipment/IRefundStrategy.h"

namespace game {

class IConfigsService;
class IInventory;

// Settles a merge's selection (target first): spends one unit of every token entry, removes
// every piece and gives back the coins and scrap of every piece's upgrades but the target's,
// whose level the merge result keeps.
class MergeRefund final : public IRefundStrategy {
public:
    static constexpr int TYPE_ID = 3;

    using Deps = engine::Deps<ItemList, IInventory, IConfigsService>;

    MergeRefund(const ItemList& items, IInventory& inventoryService,
                IConfigsService& configsService)
        : items(items), inventoryService(inventoryService), configsService(configsService) {}

    // Nothing: the merge shows its result instead.
    ItemList GetRefundedItems() override { return {}; }
    // A token entry the stock no longer covers is not spent (logged by the stock); the rest
    // goes on.
    bool Refund() override;

private:
    ItemList items;
    IInventory& inventoryService;
    IConfigsService& configsService;
};

}  // namespace game
