#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// A particle effect kept as a model, whose pooled copies features below the effects layer
// play; the model itself stays untouched.
class IPooledParticleEffect {
public:
    virtual ~IPooledParticleEffect() = default;
    // A copy from the scene's effect pool playing at `position`, which switches itself off
    // when its time is up; null (logged) without a pool.
    virtual engine::Transform* PlayCopyUntilDisabled(const engine::Vector3& position) = 0;
};

}  // namespace game
