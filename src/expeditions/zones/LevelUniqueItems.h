#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/UniqueItemTemplate.h"

namespace game {

struct ExpeditionLevelConfigEditor;

// One unique item a level requires, as its template places it.
using LevelUniqueItem = UniqueItemTemplate;

// The unique items a level requires, in order; an item template without a readable Id is
// skipped.
std::vector<LevelUniqueItem> LevelUniqueItems(const ExpeditionLevelConfigEditor& levelConfig);

}  // namespace game
