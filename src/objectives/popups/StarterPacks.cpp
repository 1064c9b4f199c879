/*
 * Turns configured starter rewards into item packs, using the inventory only to look up each key's
 * configuration; nothing is added to it here.
 */
#include "objectives/popups/StarterPacks.h"

#include <string>

#include "config/records/ResourcePack.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace game {

std::vector<std::shared_ptr<const ItemPack>> StarterPacks(IInventory& inventory,
                                                          const std::vector<ResourceData>& entries,
                                                          std::string_view owner) {
    std::vector<std::shared_ptr<const ItemPack>> packs;
    for (const ResourceData& entry : entries) {
        Resource* resource = inventory.GetResource(entry.key);
        // A resource without a configuration is treated like an unknown key, because the pack
        // needs one. With three entries and one unknown key, two packs come back in their original
        // order.
        if (resource == nullptr || resource->GetResourceConfig() == nullptr) {
            engine::log::Error("[" + std::string(owner) + "] the starter reward \"" + entry.key +
                               "\" names no known resource; it is skipped");
            continue;
        }
        auto pack = std::make_shared<ResourcePack>();
        pack->resource =
            engine::AssetRef<ResourceBaseConfig>(entry.key, resource->GetResourceConfig());
        // The amount is taken over unchecked, and repeated keys give separate packs instead of one
        // sum.
        pack->amount = entry.amount;
        packs.push_back(std::move(pack));
    }
    return packs;
}

}  // namespace game
