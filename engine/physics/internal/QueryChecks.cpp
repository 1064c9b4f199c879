/*
 * Checks a query's arguments, returning true for a usable one and otherwise logging the reason
 * through Fail. Direction and Distance also rewrite their argument, so the query must go on with
 * the value they leave.
 */
#include "engine/physics/internal/QueryChecks.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine::physics_detail {

// Returns false so that a check can end in "condition || Fail(...)".
bool QueryChecks::Fail(std::string_view what) {
    log::Error("Physics." + std::string(query_) + ": refused " + std::string(what) +
               "; no hit reported");
    return false;
}

bool QueryChecks::Point(std::string_view name, const Vector3& value) {
    return Finite(value) || Fail(std::string(name) + " " + Text(value) + " (not finite)");
}

bool QueryChecks::Rotation(const Quaternion& value) {
    // The dot product is the squared length, so the limit is a length of 1e-6, as for Direction.
    // The rotation is not normalised here.
    return (Finite(value) && Quaternion::Dot(value, value) > 1e-12f) ||
           Fail("a rotation that is not finite or zero");
}

bool QueryChecks::Direction(Vector3& direction) {
    if (!Finite(direction)) {
        return Fail("direction " + Text(direction) + " (not finite)");
    }
    const float length = direction.Magnitude();
    if (!(length > 1e-6f)) {
        return Fail("direction " + Text(direction) + " (zero length)");
    }
    direction = direction / length;
    return true;
}

bool QueryChecks::Distance(float& distance) {
    if (std::isnan(distance) || distance < 0.0f) {
        return Fail("maximum distance " + std::to_string(distance));
    }
    // Infinity passes the test above and is cut to kFarDistance here, so it serves as "no limit";
    // zero is accepted too.
    distance = std::fmin(distance, kFarDistance);
    return true;
}

bool QueryChecks::Radius(float radius) {
    return (std::isfinite(radius) && radius > 0.0f) || Fail("radius " + std::to_string(radius));
}

bool QueryChecks::Extents(const Vector3& halfExtents) {
    const bool positive =
        Finite(halfExtents) && halfExtents.x > 0.0f && halfExtents.y > 0.0f && halfExtents.z > 0.0f;
    return positive || Fail("box half extents " + Text(halfExtents));
}

bool QueryChecks::Mask(LayerMask mask) {
    return mask != 0 || Fail("a layer mask of 0");
}

}  // namespace engine::physics_detail
