/*
 * Turns the plain facts about one level into the ordered lines its card shows. Two fixed lines
 * come first, then the unique items folded together by resource, then a possible NPC line. The
 * collected and saved states come from callbacks in the facts, so this code reads no save data
 * itself.
 */
#include "expeditions/map/levels/ObjectiveLines.h"

#include <algorithm>

#include "config/records/ResourceConfigs.h"

namespace game {

std::vector<ObjectiveLine> ObjectiveLinesOf(const ObjectiveLineFacts& facts) {
    std::vector<ObjectiveLine> lines;
    const ObjectiveVisuals& icons = facts.visuals;
    lines.push_back({ObjectiveLine::Kind::Kill,
                     "KILL",
                     facts.enemyKillsCount,
                     false,
                     false,
                     {},
                     {},
                     icons.enemyIcon,
                     icons.crosshairIcon,
                     1.0F});
    lines.push_back({ObjectiveLine::Kind::Chests,
                     "FIND",
                     facts.equipmentChestsCount,
                     false,
                     false,
                     {},
                     {},
                     icons.equipmentChestIcon,
                     icons.loupeIcon,
                     1.5F});
    // Searching for a shared line starts after the kill and chest lines. Their resource is null,
    // so an item without a resource would otherwise match the kill line and raise its amount.
    const std::size_t firstItemLine = lines.size();
    for (const UniqueItemTemplate& item : facts.items) {
        // Resources are compared by pointer, so items whose resource is null also share one line.
        // Items with resources A, B, A give A with amount 2, then B with amount 1. The search
        // range is taken anew for each item because push_back may move the vector's storage.
        const auto same = std::find_if(
            lines.begin() + static_cast<std::ptrdiff_t>(firstItemLine), lines.end(),
            [&item](const ObjectiveLine& line) { return line.resource == item.resource; });
        if (same != lines.end()) {
            ++same->amount;
            continue;
        }
        // An unset callback counts as not collected; calling an empty std::function would throw.
        const bool collected = facts.isItemCollected && facts.isItemCollected(item.id);
        const SpriteAddress sprite = item.resource != nullptr ? item.resource->sprite : "";
        lines.push_back({ObjectiveLine::Kind::Item,
                         "FIND",
                         1,
                         collected,
                         true,
                         item.resource,
                         {},
                         sprite,
                         {},
                         1.0F});
    }
    if (!facts.npcId.empty()) {
        const bool saved = facts.isNpcSaved && facts.isNpcSaved(facts.npcId);
        lines.push_back({ObjectiveLine::Kind::Npc,
                         "SAVE",
                         1,
                         saved,
                         true,
                         {},
                         facts.npcId,
                         facts.npcIcon,
                         {},
                         1.0F});
    }
    return lines;
}

}  // namespace game
