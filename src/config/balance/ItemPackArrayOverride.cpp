/*
 * Resolves the items of an offer override into resource packs by looking up each key in the
 * database, and registers the override and its item holders with the config schema.
 */
#include "config/balance/ItemPackArrayOverride.h"

#include "config/records/DatabaseConfig.h"
#include "config/records/ResourcePack.h"
#include "engine/core/Log.h"

namespace game {

void ItemHolder::Describe(engine::Schema<ItemHolder>& schema) {
    CONFIG_MEMBER(schema, ItemHolder, count);
}

void ResourceHolder::Describe(engine::Schema<ResourceHolder>& schema) {
    // Brings in the inherited count, which this function does not register itself.
    schema.Base<ItemHolder>();
    CONFIG_MEMBER(schema, ResourceHolder, key);
}

std::vector<ResourcePack> ItemPackArrayOverride::ToResourcePacks(
    const DatabaseConfig& database) const {
    std::vector<ResourcePack> packs;
    packs.reserve(items.size());
    for (const ResourceHolder& item : items) {
        // Declared inside the loop so that each item starts with no match and cannot inherit the
        // previous item's resource.
        std::shared_ptr<const ResourceBaseConfig> resource;
        for (const auto& config : database.resourcesConfigs) {
            // A reference can be unresolved, so the null test has to come before the key is read.
            if (config.Get() != nullptr && config.Get()->key == item.key) {
                resource = config.Shared();
                break;
            }
        }
        if (!resource) {
            engine::log::Error("Item pack override \"" + identifier + "\": resource with key \"" +
                               item.key + "\" not found; the item is left out");
            // Skips only this item, so the result can be shorter than the item list.
            continue;
        }
        ResourcePack pack;
        pack.amount = item.count;
        // Built from the shared pointer, so the pack refers to the database's resource object
        // instead of a copy.
        pack.resource = engine::AssetRef<ResourceBaseConfig>(resource->key, resource);
        packs.push_back(std::move(pack));
    }
    return packs;
}

void ItemPackArrayOverride::Describe(engine::Schema<ItemPackArrayOverride>& schema) {
    CONFIG_MEMBER(schema, ItemPackArrayOverride, identifier);
    CONFIG_MEMBER(schema, ItemPackArrayOverride, items);
    CONFIG_MEMBER(schema, ItemPackArrayOverride, duration);
    CONFIG_MEMBER(schema, ItemPackArrayOverride, interval);
}

}  // namespace game
