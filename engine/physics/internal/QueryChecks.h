#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"

namespace engine::physics_detail {

// How far a query with an infinite maximum distance looks.
inline constexpr float kFarDistance = 10000.0f;

// Argument checks of the queries: each logs an error naming the query and the argument and
// returns false when the argument is unusable.
class QueryChecks {
public:
    explicit QueryChecks(std::string_view query) : query_(query) {}

    bool Point(std::string_view name, const Vector3& value);
    bool Rotation(const Quaternion& value);
    // A usable direction becomes unit length.
    bool Direction(Vector3& direction);
    // >= 0 (infinity allowed, clamped to kFarDistance).
    bool Distance(float& distance);
    bool Radius(float radius);
    bool Extents(const Vector3& halfExtents);
    bool Mask(LayerMask mask);

private:
    bool Fail(std::string_view what);

    std::string_view query_;
};

}  // namespace engine::physics_detail
