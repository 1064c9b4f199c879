#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The radius grows with the largest of the object's scale axes.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& center);

    ColliderShape Shape() const override;

private:
    float radius_ = 0.5f;
    Vector3 center_;
};

}  // namespace engine
