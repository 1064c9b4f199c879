/*
 * Holds a capsule's measures and axis; each setter checks first, stores second and asks for the
 * rebuild last, so a refused value leaves the shape as it was.
 */
#include "engine/physics/CapsuleCollider.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    if (AcceptSize(radius, "radius")) {
        radius_ = radius;
        ShapeChanged();
    }
}

void CapsuleCollider::SetHeight(float height) {
    // Zero is allowed here but not for the radius, since a capsule without height still has its
    // sphere: radius 0.5 and height 0 leave a ball 1 across.
    if (AcceptSize(height, "height", true)) {
        height_ = height;
        ShapeChanged();
    }
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        log::Error("Collider of '" + Name() + "': refused capsule direction " +
                   std::to_string(axis) + " (0 x, 1 y, 2 z)");
        return;
    }
    axis_ = axis;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    if (AcceptCenter(center)) {
        center_ = center;
        ShapeChanged();
    }
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.axis = axis_;
    return shape;
}

}  // namespace engine
