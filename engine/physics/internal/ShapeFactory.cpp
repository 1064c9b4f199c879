/*
 * Turns collider descriptions, query boxes and segments into Bullet convex shapes that the caller
 * owns. MakeShape applies the size of the scale and checks the resulting numbers before it
 * constructs anything; MakeQueryBox goes through it at unit scale. Shapes are centred on their
 * origin, so the offset comes separately, from ScaledCenter or the placement of a segment capsule.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletMath.h"

namespace engine::physics_detail {
namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// NaN is refused along with zero, negative and infinite values.
bool Positive(float value) {
    return std::isfinite(value) && value > 0.0f;
}

// Bullet keeps the margin inside a box's half extents; a thin box gets a thinner margin.
std::unique_ptr<btConvexShape> MakeBox(const Vector3& half) {
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    const float smallest = std::min({half.x, half.y, half.z});
    // A smallest half extent of 0.1 gives a margin of 0.025; from 0.16 upwards it stays at 0.04.
    box->setMargin(std::min(0.04f, smallest * 0.25f));
    return box;
}

std::unique_ptr<btConvexShape> MakeCapsule(int axis, float radius, float height) {
    // Bullet takes the distance between the cap centres, not the full height: height 2 with radius
    // 0.5 gives 1. A height below the diameter gives 0, which is a sphere.
    const float between = std::max(0.0f, height - 2.0f * radius);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, between);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, between);
        default:
            return std::make_unique<btCapsuleShape>(radius, between);
    }
}

}  // namespace

std::unique_ptr<btConvexShape> MakeQueryBox(const Vector3& halfExtents) {
    ColliderShape spec;
    spec.kind = ColliderShape::Kind::Box;
    spec.size = halfExtents * 2.0f;
    std::string problem;
    return MakeShape(spec, Vector3::one, problem);
}

// The sign of the scale is kept here, unlike in MakeShape: a scale of -1 on x moves a centre at x
// = 2 to -2 while the size stays the same.
Vector3 ScaledCenter(const ColliderShape& shape, const Vector3& scale) {
    return Vector3::Scale(shape.center, scale);
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape, const Vector3& scale,
                                         std::string& problem) {
    const Vector3 size = Abs(scale);
    if (!Finite(size) || !Finite(shape.center)) {
        problem = "its scale or centre is not finite";
        return nullptr;
    }
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 3, 2)
            // becomes 1.5.
            const float radius = shape.radius * std::max({size.x, size.y, size.z});
            if (!Positive(radius)) {
                problem = "its scaled radius is " + std::to_string(radius);
                return nullptr;
            }
            return std::make_unique<btSphereShape>(radius);
        }
        case ColliderShape::Kind::Box: {
            const Vector3 half = Vector3::Scale(shape.size, size) * 0.5f;
            if (!Positive(half.x) || !Positive(half.y) || !Positive(half.z)) {
                problem = "its scaled size is " + Text(half * 2.0f);
                return nullptr;
            }
            return MakeBox(half);
        }
        case ColliderShape::Kind::Capsule: {
            // Keeps the axis a valid index into size below.
            const int axis = std::clamp(shape.axis, 0, 2);
            float across = 0.0f;
            // The radius follows the larger of the two scales across the axis: with axis 1 and
            // scale (2, 5, 3) it grows by 3 and the height by 5.
            for (int i = 0; i < 3; ++i) {
                across = i == axis ? across : std::max(across, size[i]);
            }
            const float radius = shape.radius * across;
            const float height = shape.height * size[axis];
            // A zero height passes, since MakeCapsule turns it into a sphere.
            if (!Positive(radius) || !std::isfinite(height)) {
                problem = "its scaled radius is " + std::to_string(radius);
                return nullptr;
            }
            return MakeCapsule(axis, radius, height);
        }
    }
    problem = "its shape is unknown";
    return nullptr;
}

std::unique_ptr<btConvexShape> MakeSegmentCapsule(const Vector3& point1, const Vector3& point2,
                                                  float radius, btTransform& placement) {
    const Vector3 along = point2 - point1;
    const float length = along.Magnitude();
    const Quaternion turn =
        length > 1e-6f ? Quaternion::FromToRotation(Vector3::up, along) : Quaternion::identity;
    placement = ToBullet((point1 + point2) * 0.5f, turn);
    // The length already runs between the cap centres, so no radius is taken off as in
    // MakeCapsule.
    return std::make_unique<btCapsuleShape>(radius, length);
}

}  // namespace engine::physics_detail
