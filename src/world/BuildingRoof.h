#pragma once

namespace engine {
class Transform;
}

namespace game {

// Whether a collider on the buildings layer lies on the ray from 1.5 m above the transform
// along its up axis.
bool IsUnderBuilding(const engine::Transform& transform);

}  // namespace game
