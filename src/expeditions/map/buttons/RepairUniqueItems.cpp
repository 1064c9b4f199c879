/*
 * Copies the templates of the rows still open, keeping row order and duplicates.
 */
#include "expeditions/map/buttons/RepairUniqueItems.h"

namespace game {

std::vector<UniqueItemTemplate> RepairUniqueItems(
    const std::vector<RepairItemState>& rows,
    const std::function<const UniqueItemTemplate*(const std::string& key)>& templateOf) {
    std::vector<UniqueItemTemplate> items;
    for (const RepairItemState& row : rows) {
        if (row.isCompleted) {
            continue;
        }
        // With A completed, B open and Wood without a template, only B is returned.
        if (const UniqueItemTemplate* item = templateOf(row.key)) {
            items.push_back(*item);
        }
    }
    return items;
}

}  // namespace game
