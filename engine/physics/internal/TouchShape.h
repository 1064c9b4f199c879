#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine::physics_detail {

struct ColliderBody;

// A collider's shape as placed in the world, in the forms the closed touch tests take: worked
// out once for a trigger tested against many others.
struct TouchShape {
    // A sphere or capsule as a segment with a radius.
    struct Swept {
        btVector3 from;
        btVector3 to;
        float radius = 0.0f;
    };
    // A box as its core (Bullet rounds a box's edges by its margin around a smaller core).
    struct Box {
        btTransform placement;
        btVector3 core;
        float margin = 0.0f;
    };

    TouchShape() = default;
    explicit TouchShape(const ColliderBody& body);

    // Neither for other shapes, nor for a body without its shape.
    std::optional<Swept> swept;
    std::optional<Box> box;
};

}  // namespace engine::physics_detail
