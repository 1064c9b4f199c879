/*
 * Resolves the item templates a level's config lists and reads one unique item from each, keeping
 * the config's order.
 */
#include "expeditions/zones/LevelUniqueItems.h"

#include "assets/IAssets.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"

namespace game {

namespace {

// Prefers the template the reference already holds and loads by key otherwise. Null means the load
// failed, which is logged here so the caller can simply skip it.
std::shared_ptr<const engine::Template> ItemTemplate(
    const engine::AssetRef<engine::Template>& reference, IAssets& assets) {
    if (reference.Get() != nullptr) {
        return reference.Shared();
    }
    auto loaded = assets.Load<const engine::Template>(reference.Key());
    if (loaded == nullptr) {
        engine::log::Error("[Expeditions] Unique item template \"" + reference.Key() +
                           "\" not loaded; the level does not require it");
    }
    return loaded;
}

}  // namespace

std::vector<LevelUniqueItem> LevelUniqueItems(const ExpeditionLevelConfigEditor& levelConfig,
                                              IAssets& assets) {
    std::vector<LevelUniqueItem> items;
    for (const auto& reference : levelConfig.itemsToCollect) {
        const auto itemTemplate = ItemTemplate(reference, assets);
        if (itemTemplate == nullptr) {
            // Skipped entries leave no gap, so an index in the result need not match the index in
            // itemsToCollect.
            continue;
        }
        LevelUniqueItem item = ReadUniqueItemTemplate(*itemTemplate);
        if (!item.id.empty()) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

}  // namespace game
