#include "expeditions/zones/LevelUniqueItems.h"

#include "config/records/ExpeditionConfigs.h"
#include "engine/scenefile/Template.h"

namespace game {

std::vector<LevelUniqueItem> LevelUniqueItems(const ExpeditionLevelConfigEditor& levelConfig) {
    std::vector<LevelUniqueItem> items;
    for (const auto& itemTemplate : levelConfig.itemsToCollect) {
        if (itemTemplate.Get() == nullptr) {
            continue;
        }
        LevelUniqueItem item = ReadUniqueItemTemplate(*itemTemplate.Get());
        if (!item.id.empty()) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

}  // namespace game
