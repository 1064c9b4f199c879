#pragma once

#include <limits>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// One hit of a query. For casts, distance runs along the direction from the origin; point and
// normal are on the surface hit, the normal facing the caster.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace engine
