#pragma once

#include <cstdint>
#include <optional>

#include "engine/random/RandomGenerator.h"

namespace engine {

// The process-wide gameplay random source. It starts from seed 0, so a run replays exactly
// unless the game seeds it (InitState) from a source of its own choosing.
class Random {
public:
    using State = RandomGenerator::State;

    static void InitState(std::uint32_t seed);
    static State GetState();
    static void SetState(const State& state);

    static float Value();                               // [0, 1]
    static float Range(float min, float maxInclusive);  // both ends included
    static int Range(int min, int maxExclusive);        // min when min == maxExclusive
    static int RangeInclusive(int min, int max);
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion Rotation();

private:
    static RandomGenerator& Generator();
};

// Keeps the global state as it was when the scope began, optionally reseeded inside it.
class RandomStateScope {
public:
    explicit RandomStateScope(std::optional<std::uint32_t> seed = std::nullopt);
    ~RandomStateScope();
    RandomStateScope(const RandomStateScope&) = delete;
    RandomStateScope& operator=(const RandomStateScope&) = delete;

private:
    Random::State saved_;
};

}  // namespace engine
