#pragma once

#include <cstdint>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MinMaxValue.h"

namespace engine {

// What happens to the object once a stopped system has no particles left.
enum class ParticleStopAction { None, Disable, Destroy };

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainSettings {
    float duration = 5.0f;
    bool loop = true;
    MinMaxValue startLifetime = MinMaxValue::Constant(5.0f);
    MinMaxValue startSpeed = MinMaxValue::Constant(5.0f);
    MinMaxValue startSize = MinMaxValue::Constant(1.0f);
    Color startColor = Color::white;
    int maxParticles = 1000;
    // The same seed gives the same particles after the same steps.
    std::uint32_t seed = 0;
    ParticleStopAction stopAction = ParticleStopAction::None;
};

// Emits `count` particles when the cycle's time passes `time`.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
    bool operator==(const ParticleBurst&) const = default;
};

// Particles start inside a unit sphere scaled by this, around the object.
struct ParticleShape {
    Vector3 scale = Vector3::one;
};

// Size as a share of the start size over the particle's age (0 at birth, 1 at death).
struct ParticleSizeOverLifetime {
    bool enabled = false;
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float multiplier = 1.0f;
};

}  // namespace engine
