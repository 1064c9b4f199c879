#pragma once

namespace game {

// How high and how long a lobbed projectile flies to a point `distance` away: both grow with
// the distance up to 7.2 units (5.0 high, 2.0 s) and stay there beyond.
struct ArcSize {
    float height = 0.0F;
    float time = 0.0F;

    static ArcSize For(float distance, float heightMultiplier, float timeMultiplier);
};

}  // namespace game
