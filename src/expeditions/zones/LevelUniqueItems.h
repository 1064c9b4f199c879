#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/UniqueItemTemplate.h"

namespace game {

class IAssets;
struct ExpeditionLevelConfigEditor;

// One unique item a level requires, as its template places it.
using LevelUniqueItem = UniqueItemTemplate;

// The unique items a level requires, in order. A template the level holds only by address is
// loaded through `assets`; one that does not load is logged and skipped, as is one without a
// readable Id.
std::vector<LevelUniqueItem> LevelUniqueItems(const ExpeditionLevelConfigEditor& levelConfig,
                                              IAssets& assets);

}  // namespace game
