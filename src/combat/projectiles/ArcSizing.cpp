/*
 * Scales a lob linearly with distance: 3.6 units gives t = 0.5, so 2.6 high and 1.05 s before
 * multipliers.
 */
#include "combat/projectiles/ArcSizing.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kFullArcDistance = 7.2F;
}  // namespace

ArcSize ArcSize::For(float distance, float heightMultiplier, float timeMultiplier) {
    const float t = std::min(distance / kFullArcDistance, 1.0F);
    return {(4.8F * t + 0.2F) * heightMultiplier, (1.9F * t + 0.1F) * timeMultiplier};
}

}  // namespace game
