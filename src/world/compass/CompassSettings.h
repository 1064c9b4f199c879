#pragma once

namespace game {

// How a compass trail runs: arrows 0.1 s apart, each held 0.8 s; three trails 3 s apart,
// then a 12 s rest; path points about a unit apart.
struct CompassSettings {
    float DurationBetweenArrows = 0.1F;
    float HoldDuration = 0.8F;
    float Cooldown = 12.0F;
    float Interval = 3.0F;
    int Cycles = 3;
    float Resolution = 1.0F;
};

}  // namespace game
