#pragma once

#include <optional>

#include "engine/physics/internal/ColliderBody.h"

namespace engine::physics_detail {

enum class Touch { Yes, No, Unsure };

// A collider's shape as placed in the world, in the forms the closed tests take: worked out once
// for a trigger tested against many others.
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

    explicit TouchShape(const ColliderBody& body);

    // Neither for other shapes, nor for a body without its shape.
    std::optional<Swept> swept;
    std::optional<Box> box;
};

// Whether two colliders' shapes touch, in closed form where the answer is clear by more than a
// millimetre: Bullet's general search finds the depth of deep overlaps, which a trigger never
// asks for, at great cost. Near the surface, and for pairs of other shapes, the answer is
// Bullet's to give.
Touch SureTouch(const TouchShape& a, const TouchShape& b);

}  // namespace engine::physics_detail
