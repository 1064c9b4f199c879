#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// Where a projectile should go: a followed transform or a fixed point, never both. The point
// trajectories read only the point, the seeker only the transform; a request made from a
// transform keeps the point at the origin.
struct TargetPositionRequest {
    TargetPositionRequest() = default;
    explicit TargetPositionRequest(engine::Transform& followed) : transform(&followed) {}
    explicit TargetPositionRequest(const engine::Vector3& point) : position(point) {}

    engine::Ref<engine::Transform> transform;
    engine::Vector3 position = engine::Vector3::zero;
};

}  // namespace game
