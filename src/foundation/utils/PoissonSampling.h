#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace game {

// Points spread over a w x h region at least radius apart, grown from the region's centre
// (which is not part of the result). Draws from the engine's global random source.
class PoissonDiscSampling {
public:
    static std::vector<engine::Vector2> GeneratePoints(float radius,
                                                       engine::Vector2 sampleRegionSize,
                                                       int numSamplesBeforeRejection = 30);
};

// Up to maxCount points in [0, width] x [0, height], each at least minDistance from the others;
// always at least one. Draws from the engine's global random source.
class PoissonDisk {
public:
    // Candidates tried per requested point before giving up; an area too small for maxCount
    // points returns the points placed so far.
    static constexpr int kAttemptsPerPoint = 1000;

    static std::vector<engine::Vector2> GeneratePoints(int maxCount, float width, float height,
                                                       float minDistance);
};

}  // namespace game
