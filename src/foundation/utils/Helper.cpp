/*
 * Rolls chances and supplies the checks and interval search behind the unseeded weighted pick. The
 * template sums the positive weights, draws within that total and asks for the index whose
 * interval holds the draw.
 */
#include "foundation/utils/Helper.h"

namespace game::Helper {

bool RollChance(float chance) {
    return engine::Random::Value() <= chance;
}

namespace detail {

void RequireOutcomes(std::size_t weights, std::size_t outcomes) {
    // Surplus outcomes are accepted; missing ones would let an index run past the end.
    if (outcomes == 0 || outcomes < weights) {
        throw std::out_of_range("WeightedRandom: " + std::to_string(weights) + " weights but " +
                                std::to_string(outcomes) + " outcomes");
    }
}

float PositiveTotal(std::span<const float> weights) {
    float total = 0.0f;
    for (float weight : weights) {
        // Must skip the same weights as ProportionalIndex, or the draw would not match its
        // intervals.
        if (weight > 0.0f) {
            total += weight;
        }
    }
    return total;
}

std::size_t ProportionalIndex(std::span<const float> weights, float r) {
    float before = 0.0f;
    std::size_t lastPositive = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0.0f)) {
            continue;
        }
        lastPositive = i;
        before += weights[i];
        // With weights 1, 0, 3, a draw of 0.5 gives index 0, and a draw of 1 gives index 2.
        if (r < before) {
            return i;
        }
    }
    // r equal to the total (or rounding at the top end) belongs to the last positive weight.
    return lastPositive;
}

}  // namespace detail

}  // namespace game::Helper
