/*
 * Reduces a body's Bullet shape to a world-space segment with a radius or to a box core with a
 * margin, and leaves both empty when it can do neither, which SureTouch answers with Unsure.
 */
#include "engine/physics/internal/TouchShape.h"

#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/Primitives.h"

namespace engine::physics_detail {

TouchShape::TouchShape(const ColliderBody& body) {
    if (body.shape == nullptr || body.object == nullptr) {
        return;
    }
    switch (body.shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const auto& sphere = static_cast<const btSphereShape&>(*body.shape);
            const btVector3 center = ShapePlacement(body).getOrigin();
            // Both ends are the very same point, which is how SureTouch recognises a sphere.
            swept = Swept{center, center, sphere.getRadius()};
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(*body.shape);
            const btTransform placement = ShapePlacement(body);
            btVector3 tip(0.0f, 0.0f, 0.0f);
            // The half height stops at the cap centres; the radius covers the rest.
            tip[capsule.getUpAxis()] = capsule.getHalfHeight();
            swept = Swept{placement * -tip, placement * tip, capsule.getRadius()};
            break;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& shape = static_cast<const btBoxShape&>(*body.shape);
            // The margin is kept apart from the core: a half extent of 0.5 with margin 0.04 is
            // stored as 0.46 and 0.04.
            box = Box{ShapePlacement(body), shape.getHalfExtentsWithoutMargin(), shape.getMargin()};
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::physics_detail
