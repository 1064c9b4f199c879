#include "expeditions/ui/ObjectiveLineCounts.h"

#include <algorithm>

namespace game {

// Groups items by linear search over the lines built so far. Items of configurations A, B, A give
// line A with two ids and line B with one.
std::vector<UniqueItemLine> CountUniqueItemLines(
    const std::vector<LevelUniqueItem>& items,
    const std::function<bool(const std::string&)>& isCollected) {
    std::vector<UniqueItemLine> lines;
    for (const LevelUniqueItem& item : items) {
        // Lines are matched by the configuration's address, not its contents; items without a
        // resource share one null line.
        const ResourceBaseConfig* resource = item.resource.get();
        auto line = std::ranges::find(lines, resource, &UniqueItemLine::resource);
        if (line == lines.end()) {
            lines.push_back(UniqueItemLine{resource, {}, 0});
            // The push may reallocate the vector, so the iterator is taken again.
            line = std::prev(lines.end());
        }
        line->ids.push_back(item.id);
        if (isCollected(item.id)) {
            ++line->collected;
        }
    }
    return lines;
}

int ObjectiveCentringCount(bool hasKillsLine, bool hasChestsLine, int uniqueItemIds) {
    return (hasKillsLine ? 1 : 0) + (hasChestsLine ? 1 : 0) + uniqueItemIds;
}

std::string ObjectiveProgressText(int count, int target) {
    return std::to_string(count) + "/" + std::to_string(target);
}

}  // namespace game
