#pragma once

#include "engine/random/RandomGenerator.h"

namespace engine {

// A start value: one constant, or a uniform pick between two constants per particle.
struct MinMaxValue {
    float min = 0.0f;
    float max = 0.0f;
    bool twoConstants = false;

    static MinMaxValue Constant(float value) { return {value, value, false}; }
    static MinMaxValue Between(float low, float high) { return {low, high, true}; }

    // The range mapping is written out so the same seed gives the same values everywhere.
    float Evaluate(RandomGenerator& random) const {
        return twoConstants ? min + (max - min) * random.Value() : min;
    }
    bool IsFinite() const;
};

}  // namespace engine
