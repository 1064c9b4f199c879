/*
 * Produces random numbers from four 32-bit words of state with the xoshiro128** step, seeded
 * through SplitMix64. Everything is drawn through NextUInt: Value and Below turn its bits into a
 * fraction or a bounded integer, and the ranges, shapes and rotations build on those. Some methods
 * repeat until a draw fits, so the number of draws a call uses can vary. Changing the order or
 * number of draws changes every replay from a seed.
 */
#include "engine/random/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Advances x in place, so calls in a row on the same variable give different values.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be from 1 to 31: at 0 the right shift would be by 32, which is undefined.
std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

bool IsZero(const RandomGenerator::State& state) {
    return std::all_of(std::begin(state.words), std::end(state.words),
                       [](std::uint32_t word) { return word == 0; });
}

}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_.words[0] = static_cast<std::uint32_t>(a);
    state_.words[1] = static_cast<std::uint32_t>(a >> 32);
    state_.words[2] = static_cast<std::uint32_t>(b);
    state_.words[3] = static_cast<std::uint32_t>(b >> 32);
    // From an all-zero state the step yields nothing but zeros, so it must never be stored.
    if (IsZero(state_)) {
        state_.words[0] = 1;
    }
}

void RandomGenerator::SetState(const State& state) {
    if (IsZero(state)) {
        Seed(0);
        return;
    }
    state_ = state;
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint32_t* s = state_.words;
    const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    // Like the result, taken from s[1] before the lines below change it.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

// The span must be from 1 to 2^32 - 1. The threshold equals 2^32 modulo the span: for 6 it is 4,
// so a product whose low half is 0 to 3 is drawn again, which leaves each of the six results
// equally many draws.
std::uint32_t RandomGenerator::Below(std::uint64_t span) {
    // Multiply-shift with rejection of the few values that would bias the result.
    const std::uint64_t threshold = ((std::uint64_t{1} << 32) - span) % span;
    for (;;) {
        const std::uint64_t product = std::uint64_t{NextUInt()} * span;
        if ((product & 0xFFFFFFFFull) >= threshold) {
            return static_cast<std::uint32_t>(product >> 32);
        }
    }
}

float RandomGenerator::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 are reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float maxInclusive) {
    const float t = Value();
    // Weighting both ends avoids max - min, which could overflow for far apart values.
    const float value = min * (1.0f - t) + maxInclusive * t;
    const float low = std::min(min, maxInclusive);
    const float high = std::max(min, maxInclusive);
    // The ends may come in either order, but clamp needs them sorted, and rounding can push the
    // blend slightly past one. A NaN end makes the value NaN and is returned before clamp would
    // get it as a bound.
    return std::isnan(value) ? value : std::clamp(value, low, high);
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (min == maxExclusive) {
        return min;
    }
    // Widened because the distance between two ints may not fit in an int.
    const std::int64_t low = min;
    const std::int64_t high = maxExclusive;
    if (low < high) {
        return static_cast<int>(low + Below(static_cast<std::uint64_t>(high - low)));
    }
    // Counts down when the ends are reversed: Range(5, 2) gives 5, 4 or 3, still without the
    // second argument.
    return static_cast<int>(low - Below(static_cast<std::uint64_t>(low - high)));
}

int RandomGenerator::RangeInclusive(int min, int max) {
    const std::int64_t low = std::min(min, max);
    const std::int64_t high = std::max(min, max);
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    // Only the full int range gets here, with a span of 2^32, one more than Below takes. Any 32
    // bits are then a valid result.
    if (span > 0xFFFFFFFFull) {
        return static_cast<int>(static_cast<std::int32_t>(NextUInt()));
    }
    return static_cast<int>(low + Below(span));
}

// Draws from the square around the circle and drops the corners, which keeps the points evenly
// spread; about 79% of draws are kept.
Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const Vector2 candidate(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (candidate.SqrMagnitude() <= 1.0f) {
            return candidate;
        }
    }
}

// The same in a cube, where about 52% of draws are kept.
Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vector3 candidate(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (candidate.SqrMagnitude() <= 1.0f) {
            return candidate;
        }
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        // Points spread evenly through the ball have evenly spread directions, so scaling one to
        // length 1 favours no part of the surface.
        const Vector3 candidate = InsideUnitSphere();
        const float squared = candidate.SqrMagnitude();
        // Points near the centre have no reliable direction.
        if (squared > 1e-6f) {
            return candidate / std::sqrt(squared);
        }
    }
}

// Shoemake's method for evenly spread rotations. The squares of a and b add up to 1, so the
// quaternion already has unit length but for rounding, which Normalized removes.
Quaternion RandomGenerator::Rotation() {
    const float u1 = Value();
    const float u2 = Value() * 2.0f * Mathf::PI;
    const float u3 = Value() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3))
        .Normalized();
}

}  // namespace engine
