#pragma once

namespace game {

// A quality's drop weight and its share of all weights in percent (0 to 100).
struct QualityDropData {
    float weight = 0.0f;
    float percentage = 0.0f;
};

}  // namespace game
