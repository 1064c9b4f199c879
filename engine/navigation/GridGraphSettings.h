#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/schema/Schema.h"

namespace engine {

// Where a grid graph lies and what blocks it. The grid is a flat plane of width x depth
// square nodes around `center`, turned by `rotation` (Euler degrees).
struct GridGraphSettings {
    Vector3 center;
    Vector3 rotation;
    float nodeSize = 1.0f;
    int width = 0;
    int depth = 0;
    std::uint32_t obstacleLayers = 0xFFFFFFFFu;  // colliders on these layers block nodes
    float agentHeight = 2.0f;
    // Extra room the agent needs around a node's square: colliders that near block it.
    float clearance = 0.0f;

    static void Describe(Schema<GridGraphSettings>& s);
};

// Most nodes one grid may have (a 2048 x 2048 grid).
inline constexpr long long kMaxGridNodes = 2048LL * 2048LL;

// What makes the settings unusable (a size of zero or less, a non-finite value, too many
// nodes); empty when they are fine.
std::string GridSettingsProblem(const GridGraphSettings& settings);

}  // namespace engine
