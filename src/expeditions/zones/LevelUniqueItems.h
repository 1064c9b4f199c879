#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

struct ExpeditionLevelConfigEditor;
class ResourceBaseConfig;

// One unique item a level requires, as its template places it.
struct LevelUniqueItem {
    std::string id;
    // Null when the template names none that resolves.
    std::shared_ptr<const ResourceBaseConfig> resource;
};

// The unique items a level requires, in order; an item template without a readable Id is
// skipped.
std::vector<LevelUniqueItem> LevelUniqueItems(const ExpeditionLevelConfigEditor& levelConfig);

}  // namespace game
