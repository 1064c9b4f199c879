/*
 * Stores a sphere's radius and centre once the base class accepts them, then calls ShapeChanged;
 * Shape() builds a fresh description from the stored values on every call.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (AcceptSize(radius, "radius")) {
        radius_ = radius;
        ShapeChanged();
    }
}

void SphereCollider::SetCenter(const Vector3& center) {
    if (AcceptCenter(center)) {
        center_ = center;
        ShapeChanged();
    }
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center_;
    shape.radius = radius_;
    return shape;
}

}  // namespace engine
