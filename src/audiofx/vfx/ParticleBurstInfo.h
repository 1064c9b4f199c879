#pragma once

#include <functional>
#include <memory>

#include "audiofx/tweening/IEaseService.h"
#include "engine/math/Vector3.h"
#include "engine/render/MinMaxValue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace game {

class ParticleBurst;

// One requested burst, as its builder fills it before the burst starts.
struct ParticleBurstInfo {
    using Callback = std::function<void()>;

    engine::Vector3 from;
    engine::Vector3 to;
    std::shared_ptr<const engine::Sprite> sprite;
    int amount = 1;
    float speed = 40.0f;  // units per second, before easing
    float holdDuration = 0.15f;
    float accelerationTime = 2.0f;
    engine::Vector3 shapeScale = engine::Vector3::one;
    // Both constants 0: unset, the instance keeps its own.
    engine::MinMaxValue startSize;
    engine::MinMaxValue startSpeed;
    EaseTypeId ease = EaseTypeId::Linear;
    EaseFunction accelerationCurve;
    Callback onStart;
    Callback onComplete;
    Callback onImpact;
    engine::Ref<ParticleBurst> particleBurst;
    float timeElapsed = 0.0f;  // flight time, from the end of the hold
};

// One particle slot of a running burst.
struct SingleParticleBurst {
    float speedMultiplier = 1.0f;
    float delay = 0.0f;
    engine::Vector3 startPosition;
    bool isImpacted = false;
};

}  // namespace game
