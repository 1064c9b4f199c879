#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 Size() const { return size_; }
    // Every side must be finite and above 0.
    void SetSize(const Vector3& size);
    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& center);

    ColliderShape Shape() const override;

private:
    Vector3 size_ = Vector3::one;
    Vector3 center_;
};

}  // namespace engine
