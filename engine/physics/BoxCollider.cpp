/*
 * Holds a box's size and centre in local space: an accepted value is stored before ShapeChanged
 * asks for a rebuild, and a refused one leaves the earlier shape standing.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    if (AcceptSize(size.x, "size x") && AcceptSize(size.y, "size y") &&
        AcceptSize(size.z, "size z")) {
        size_ = size;
        ShapeChanged();
    }
}

void BoxCollider::SetCenter(const Vector3& center) {
    if (AcceptCenter(center)) {
        center_ = center;
        ShapeChanged();
    }
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = center_;
    shape.size = size_;
    return shape;
}

}  // namespace engine
