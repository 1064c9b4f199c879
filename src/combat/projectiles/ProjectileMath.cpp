/*
 * Small vector and layer helpers for projectiles; lengths up to 1e-5 count as zero, so no
 * direction comes from dividing by almost nothing.
 */
#include "combat/projectiles/ProjectileMath.h"

#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game::ProjectileMath {

namespace {
constexpr float kEpsilon = 1e-5F;
}  // namespace

// For example, (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
engine::Vector3 Normalized(const engine::Vector3& vector) {
    const float length = vector.Magnitude();
    return length > kEpsilon ? vector / length : engine::Vector3::zero;
}

engine::Vector3 Direction(const engine::Vector3& from, const engine::Vector3& to) {
    return Normalized(to - from);
}

void LookAlong(engine::Transform& transform, const engine::Vector3& direction) {
    if (direction.Magnitude() > kEpsilon) {
        transform.SetForward(direction);
    }
}

// A mask of 0 matches no object.
bool OnLayers(const engine::GameObject& object, unsigned mask) {
    return (engine::LayerBit(object.Layer()) & mask) != 0;
}

}  // namespace game::ProjectileMath
