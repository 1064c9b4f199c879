/*
 * Passes each call on to one shared RandomGenerator, so all callers draw from the same sequence
 * and each draw shifts what the next caller gets. RandomStateScope brackets a stretch of code so
 * that its draws leave no trace in that sequence.
 */
#include "engine/random/Random.h"

namespace engine {

RandomGenerator& Random::Generator() {
    // Made on first use, so it is ready even for a call from another file's static initializer.
    static RandomGenerator generator(0);
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().Seed(seed);
}
Random::State Random::GetState() {
    return Generator().GetState();
}
void Random::SetState(const State& state) {
    Generator().SetState(state);
}
float Random::Value() {
    return Generator().Value();
}
float Random::Range(float min, float maxInclusive) {
    return Generator().Range(min, maxInclusive);
}
int Random::Range(int min, int maxExclusive) {
    return Generator().Range(min, maxExclusive);
}
int Random::RangeInclusive(int min, int max) {
    return Generator().RangeInclusive(min, max);
}
Vector2 Random::InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}
Vector3 Random::InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}
Vector3 Random::OnUnitSphere() {
    return Generator().OnUnitSphere();
}
Quaternion Random::Rotation() {
    return Generator().Rotation();
}

// The state is saved before any reseeding, so the destructor brings back the caller's sequence.
RandomStateScope::RandomStateScope(std::optional<std::uint32_t> seed) : saved_(Random::GetState()) {
    if (seed) {
        Random::InitState(*seed);
    }
}

RandomStateScope::~RandomStateScope() {
    Random::SetState(saved_);
}

}  // namespace engine
