#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Half-line from an origin; the direction is kept normalised (zero stays zero).
class Ray {
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(direction.Normalized()) {}

    const Vector3& Origin() const { return origin_; }
    const Vector3& Direction() const { return direction_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    void SetDirection(const Vector3& direction) { direction_ = direction.Normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_;
};

}  // namespace engine
