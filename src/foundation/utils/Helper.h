#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/utils/MTRandomModule.h"

// Chance rolls and weighted picks.
namespace game::Helper {

// True when a draw from [0, 1] is at most chance.
bool RollChance(float chance);

namespace detail {
void RequireOutcomes(std::size_t weights, std::size_t outcomes);
// Index of the pick for a draw r in [0, total] (total > 0), ignoring weights of 0 or less.
std::size_t ProportionalIndex(std::span<const float> weights, float r);
float PositiveTotal(std::span<const float> weights);
}  // namespace detail

// Engine-source pick, each outcome with probability weight / total. Weights of 0 or less are
// never picked; when no weight is positive the last outcome is the answer (logged). Throws
// std::out_of_range when outcomes is empty or shorter than weights.
template <typename T>
T WeightedRandom(std::span<const float> weights, std::span<const T> outcomes) {
    detail::RequireOutcomes(weights.size(), outcomes.size());
    const float total = detail::PositiveTotal(weights);
    if (!(total > 0.0f)) {
        engine::log::Error("WeightedRandom: no positive weight, taking the last outcome");
        return outcomes.back();
    }
    return outcomes[detail::ProportionalIndex(weights, engine::Random::Range(0.0f, total))];
}

template <typename T>
T WeightedRandom(std::span<const int> weights, std::span<const T> outcomes) {
    const std::vector<float> asFloats(weights.begin(), weights.end());
    return WeightedRandom<T>(std::span<const float>(asFloats), outcomes);
}

// Seeded pick: one float draw r in [0, total]; the first outcome whose interval
// [before, before + weight) holds r, else the first outcome. Throws std::invalid_argument with
// the messages below.
template <typename T>
T WeightedRandom(std::span<const float> weights, std::span<const T> outcomes,
                 MTRandomModule& mtRandom) {
    if (weights.empty() || weights.size() != outcomes.size()) {
        throw std::invalid_argument(
            "Weights and outcomes arrays must have the same non-zero length.");
    }
    float total = 0.0f;
    for (float weight : weights) {
        total += weight;
    }
    if (!(total > 0.0f)) {
        throw std::invalid_argument("Sum of weights must be positive.");
    }
    const float r = mtRandom.GetRandomRange(0.0f, total);
    float before = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (before <= r && r < before + weights[i]) {
            return outcomes[i];
        }
        before += weights[i];
    }
    return outcomes[0];
}

}  // namespace game::Helper
