/*
 * Draws a circle as a closed ring of straight gizmo lines. It checks the input, builds two
 * perpendicular unit vectors in the circle's plane, and joins points computed from their cosine
 * and sine mix.
 */
#include "foundation/utils/HelperGizmos.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Gizmos.h"

namespace game::Helper {
namespace {

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void DrawGizmosCircle(const engine::Vector3& pos, const engine::Vector3& normal, float radius,
                      int numSegments) {
    // A zero normal has no direction to normalise, and fewer than three segments enclose no area.
    // A radius of 0 passes and collapses the ring to a point.
    if (!Finite(pos) || !Finite(normal) || normal.SqrMagnitude() == 0.0f ||
        !std::isfinite(radius) || radius < 0.0f || numSegments < 3) {
        engine::log::Error("DrawGizmosCircle: refused radius " + std::to_string(radius) + " with " +
                           std::to_string(numSegments) + " segments");
        return;
    }
    const engine::Vector3 axis = normal.Normalized();
    // Any direction off the axis gives the plane; up unless the axis is nearly vertical.
    const engine::Vector3 helper =
        std::abs(axis.y) < 0.99f ? engine::Vector3::up : engine::Vector3::right;
    // The helper is not perpendicular to the axis in general, so this product needs normalising.
    // The next one joins two perpendicular unit vectors and already has length 1.
    const engine::Vector3 u = engine::Vector3::Cross(axis, helper).Normalized();
    const engine::Vector3 v = engine::Vector3::Cross(axis, u);
    const auto pointAt = [&](int i) {
        const double angle = 2.0 * std::numbers::pi * i / numSegments;
        return pos +
               (u * static_cast<float>(std::cos(angle)) + v * static_cast<float>(std::sin(angle))) *
                   radius;
    };
    engine::Vector3 previous = pointAt(0);
    for (int i = 1; i <= numSegments; ++i) {
        // The modulo brings the last line back to point 0 exactly: with 4 segments, i = 4 gives
        // index 0.
        const engine::Vector3 next = pointAt(i % numSegments);
        engine::Gizmos::DrawLine(previous, next);
        previous = next;
    }
}

}  // namespace game::Helper
