#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A small seedable generator (xoshiro128**) with hand-written range mappings, so the same seed
// gives the same values with every compiler and standard library.
class RandomGenerator {
public:
    struct State {
        std::uint32_t words[4] = {};
        friend bool operator==(const State&, const State&) = default;
    };

    explicit RandomGenerator(std::uint32_t seed = 0) { Seed(seed); }

    void Seed(std::uint32_t seed);
    State GetState() const { return state_; }
    // An all-zero state cannot advance; it is replaced by the state of seed 0.
    void SetState(const State& state);

    std::uint32_t NextUInt();

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform between the two bounds, both included, whatever their order.
    float Range(float min, float maxInclusive);
    // Uniform in [min, maxExclusive); min when they are equal; reversed bounds give a value in
    // (maxExclusive, min].
    int Range(int min, int maxExclusive);
    // Uniform in [min, max], both included, whatever their order.
    int RangeInclusive(int min, int max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    // A uniformly distributed orientation.
    Quaternion Rotation();

private:
    // Uniform in [0, span); span > 0.
    std::uint32_t Below(std::uint64_t span);

    State state_;
};

}  // namespace engine
