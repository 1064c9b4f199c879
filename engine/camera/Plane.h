#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// The points p with Dot(normal, p) + distance = 0; the normal's side is "in front".
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    static Plane FromNormalAndPoint(const Vector3& normal, const Vector3& point) {
        const Vector3 n = normal.Normalized();
        return {n, -Vector3::Dot(n, point)};
    }
    float SignedDistance(const Vector3& point) const {
        return Vector3::Dot(normal, point) + distance;
    }
};

}  // namespace engine
