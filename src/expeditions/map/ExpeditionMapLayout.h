#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// Where the expedition map puts its nodes, bottom to top: per map its hub (when the map is
// shown in the selection), then one node per zone, zones alternating left and right across
// maps. Positions are anchored at the bottom centre of the content, y upwards.
struct ExpeditionMapLayout {
    static constexpr float kWidgetSize = 506.0F;
    static constexpr float kPositionOffsetX = 200.0F;
    static constexpr float kHubYPosOffset = 150.0F;
    static constexpr float kBannerOffsetY = 260.0F;
    static constexpr float kHubFocusOffset = 480.0F;
    static constexpr float kHubBlockHeight = 656.0F;
    static constexpr float kHubStep = 806.0F;
    static constexpr float kContentTail = 1286.0F;
    // Content y that brings a node into view: on opening, for ScrollTo(zone), for a hub.
    static constexpr float kOpenJumpOffset = 260.0F;
    static constexpr float kZoneScrollOffset = 520.0F;
    static constexpr float kHubScrollOffset = 740.0F;

    struct Zone {
        ExpeditionZoneName zone = ExpeditionZoneName::VacationDistrict;
        bool canBeUnlocked = true;
    };
    struct Map {
        bool displayInSelection = false;
        float offsetYInMap = 0.0F;
        std::vector<Zone> zones;
    };
    struct HubNode {
        int mapIndex = 0;
        engine::Vector2 position;
    };
    struct ZoneNode {
        ExpeditionZoneName zone = ExpeditionZoneName::VacationDistrict;
        engine::Vector2 position;
    };

    float contentHeight = 0.0F;
    std::vector<HubNode> hubs;
    std::vector<ZoneNode> zones;

    static ExpeditionMapLayout Of(const std::vector<Map>& maps);
    // The content's y that shows a node at the given offset from the viewport's bottom.
    static float ContentYFor(float offset, float nodeY) { return offset - nodeY; }
};

}  // namespace game
