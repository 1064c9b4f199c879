/*
 * Computes the content height in one pass and the node positions in a second, with a separate
 * running total for each.
 */
#include "expeditions/map/ExpeditionMapLayout.h"

namespace game {

ExpeditionMapLayout ExpeditionMapLayout::Of(const std::vector<Map>& maps) {
    ExpeditionMapLayout layout;
    // Hidden maps and zones that can never open take no height, yet their nodes are placed.
    float height = kBannerOffsetY;
    for (const Map& map : maps) {
        if (map.displayInSelection) {
            height += kHubBlockHeight;
        }
        for (const Zone& zone : map.zones) {
            if (zone.canBeUnlocked) {
                height += kWidgetSize;
            }
        }
    }
    layout.contentHeight = height + kContentTail;

    float nextY = kHubFocusOffset;
    float lastOffsetX = kPositionOffsetX;
    for (int index = 0; index < static_cast<int>(maps.size()); ++index) {
        const Map& map = maps[static_cast<std::size_t>(index)];
        if (map.displayInSelection) {
            // A first map with a hub, no offset and two zones puts the hub at y 630 and the zones
            // at 1286 and 1792.
            layout.hubs.push_back({index, {0.0F, nextY + kHubYPosOffset + map.offsetYInMap}});
            // The index counts hidden maps too, so the gap after a hub grows by 150 per preceding
            // map: 806, then 956.
            nextY += map.offsetYInMap + kHubStep + static_cast<float>(index) * kHubYPosOffset;
        }
        for (const Zone& zone : map.zones) {
            // Exact float comparison works because lastOffsetX only ever holds one of these two
            // constants.
            const float x = lastOffsetX == kPositionOffsetX ? -kPositionOffsetX : kPositionOffsetX;
            lastOffsetX = x;
            layout.zones.push_back({zone.zone, {x, nextY}});
            nextY += kWidgetSize;
        }
    }
    return layout;
}

}  // namespace game
