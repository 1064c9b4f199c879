/*
 * Builds an upgrade price from parallel key and amount lists, tests it against the inventory and
 * pays it as a whole or not at all.
 */
#include "items/trinkets/ResourcePrice.h"

#include <cstddef>

#include "config/IConfigsService.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace game::trinkets {

ResourcePrice ResourcePrice::Of(IConfigsService& configs, const std::vector<std::string>& keys,
                                const std::vector<int>& amounts) {
    ResourcePrice price;
    // Stops at the shorter list: three keys with two amounts give two packs.
    for (std::size_t i = 0; i < keys.size() && i < amounts.size(); ++i) {
        ResourcePack pack;
        pack.resource =
            engine::AssetRef<ResourceBaseConfig>(keys[i], configs.GetResourceBaseConfig(keys[i]));
        pack.amount = amounts[i];
        price.resourcePacks.push_back(std::move(pack));
    }
    return price;
}

const ResourcePack* ResourcePrice::FirstUnaffordable(IInventory& inventory) const {
    for (const ResourcePack& pack : resourcePacks) {
        const Resource* resource = inventory.GetResource(pack.resource.Key());
        // A resource the inventory does not hold can still cover a zero amount, but not an amount
        // of 1.
        const bool affordable =
            resource != nullptr ? resource->CanAfford(pack.amount) : pack.amount <= 0;
        if (!affordable) {
            return &pack;
        }
    }
    return nullptr;
}

bool ResourcePrice::TryPay(IInventory& inventory, std::string_view source, std::string& missingKey,
                           float& missingAmount) const {
    // Everything is tested before anything is spent. With 2 books and 60 powder against a price of
    // 2 and 100, the books stay and the answer names the powder with 100.
    if (const ResourcePack* missing = FirstUnaffordable(inventory)) {
        missingKey = missing->resource.Key();
        missingAmount = static_cast<float>(missing->amount);
        return false;
    }
    for (const ResourcePack& pack : resourcePacks) {
        if (Resource* resource = inventory.GetResource(pack.resource.Key())) {
            resource->TrySpend(pack.amount, source);
        }
    }
    return true;
}

}  // namespace game::trinkets
