#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Height runs end to end along the axis; below twice the radius the capsule is a sphere.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    // 0 x, 1 y, 2 z; others are refused.
    int Direction() const { return axis_; }
    void SetDirection(int axis);
    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& center);

    ColliderShape Shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int axis_ = 1;
    Vector3 center_;
};

}  // namespace engine
