#pragma once

#include <string>
#include <vector>

namespace game {

struct ExpeditionLevelConfigEditor;

// The Ids of the unique items a level requires, in order; an item template without a readable
// Id is skipped.
std::vector<std::string> LevelUniqueItemIds(const ExpeditionLevelConfigEditor& levelConfig);

}  // namespace game
