#pragma once

#include <functional>
#include <string>
#include <vector>

#include "expeditions/zones/LevelUniqueItems.h"

namespace game {

// One unique-item line: the items of one resource configuration, in the level's order.
struct UniqueItemLine {
    const ResourceBaseConfig* resource = nullptr;
    std::vector<std::string> ids;
    int collected = 0;
    int Total() const { return static_cast<int>(ids.size()); }
};

// Groups a level's unique items into lines by resource configuration, first appearance first.
// Each line counts only its own items, so separate lines tick on their own.
std::vector<UniqueItemLine> CountUniqueItemLines(
    const std::vector<LevelUniqueItem>& items,
    const std::function<bool(const std::string&)>& isCollected);

// What the objective holder is centred by: the kills and chests lines (shown or not) and every
// unique-item id; NPC lines do not count.
int ObjectiveCentringCount(bool hasKillsLine, bool hasChestsLine, int uniqueItemIds);
// Past five entries the holder moves by half its width.
constexpr bool ShouldShiftObjectiveHolder(int centringCount) {
    return centringCount > 5;
}

// "{0}/{1}".
std::string ObjectiveProgressText(int count, int target);

}  // namespace game
