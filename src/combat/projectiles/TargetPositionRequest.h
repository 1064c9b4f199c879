#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// Where a projectile flies: after a transform while it lives, otherwise to a fixed position.
struct TargetPositionRequest {
    engine::Ref<engine::Transform> followed;
    engine::Vector3 position = engine::Vector3::zero;

    engine::Vector3 Position() const {
        const engine::Transform* target = followed.Get();
        return target != nullptr ? target->Position() : position;
    }
};

}  // namespace game
