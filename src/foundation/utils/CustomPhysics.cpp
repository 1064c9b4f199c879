/*
 * Decides whether a ground point lies in a rotated rectangle by dropping height and testing the
 * sign of dot products along the sides, so no angle is needed.
 */
#include "foundation/utils/CustomPhysics.h"

#include "engine/math/Vector2.h"

namespace game::CustomPhysics {
namespace {

engine::Vector2 Ground(const engine::Vector3& position) {
    return {position.x, position.z};
}

// Measures how far the point lies from `from` along the direction to `towards`: with from (0, 0)
// and towards (4, 0), point (5, 1) gives 20 and passes, while (-1, 1) gives -4 and fails. Zero
// passes, which keeps edges inside.
bool OnInnerSide(engine::Vector2 from, engine::Vector2 towards, engine::Vector2 point) {
    return engine::Vector2::Dot(towards - from, point - from) >= 0.0f;
}

}  // namespace

bool PointIntersectsRotatedRectangle(const engine::Vector3& rectanglePoint1Position,
                                     const engine::Vector3& rectanglePoint2Position,
                                     const engine::Vector3& rectanglePoint3Position,
                                     const engine::Vector3& rectanglePoint4Position,
                                     float pointToCheckX, float pointToCheckZ) {
    const engine::Vector2 a = Ground(rectanglePoint1Position);
    const engine::Vector2 b = Ground(rectanglePoint2Position);
    const engine::Vector2 c = Ground(rectanglePoint3Position);
    const engine::Vector2 d = Ground(rectanglePoint4Position);
    const engine::Vector2 p(pointToCheckX, pointToCheckZ);
    // Sides A-D, A-B (twice), B-C, then the far side C-D, so a point beyond it is outside too.
    return OnInnerSide(a, b, p) && OnInnerSide(a, d, p) && OnInnerSide(b, c, p) &&
           OnInnerSide(c, d, p) && OnInnerSide(d, a, p);
}

}  // namespace game::CustomPhysics
