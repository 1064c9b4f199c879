/*
 * Answers ray and sphere tests by moving them into the shape's own frame, where each shape is
 * centred on the origin. RayEnter picks Sphere, Box or Capsule by shape type and turns the hit
 * back into world terms; the fraction is the same in both frames. Sphere and the capsule's side
 * both rest on Entry. A body without an object or shape, or with another shape type, gives no hit
 * and no touch.
 */
#include "engine/physics/internal/Primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {
namespace {

// A hit in the shape's frame: t is a fraction of the motion, and the normal points out of the
// shape.
struct LocalHit {
    float t = std::numeric_limits<float>::infinity();
    btVector3 normal;
};

// Where a line from origin along motion first meets a circle or sphere of radius around the
// (local) origin, as a fraction of motion: from the point of closest approach, which keeps
// float precision far from the centre (the textbook quadratic loses it).
std::optional<float> Entry(const btVector3& offset, const btVector3& motion, float radius) {
    const float length = motion.length();
    if (length == 0.0f) {
        return std::nullopt;
    }
    // For offset (-5, 0, 0), motion (10, 0, 0) and radius 1, closest is 5, inside is 1 and
    // distance is 4, so the fraction is 0.4.
    const btVector3 direction = motion / length;
    const float closest = -offset.dot(direction);
    // The square of half the chord cut from the line: negative means a miss, zero a graze, which
    // counts as a hit.
    const float inside = radius * radius - (offset + direction * closest).length2();
    if (inside < 0.0f) {
        return std::nullopt;
    }
    // Minus the root gives the first crossing. It is negative when the entry lies behind the
    // start.
    const float distance = closest - std::sqrt(inside);
    if (distance < 0.0f || distance > length) {
        return std::nullopt;
    }
    return distance / length;
}

// Entry into a sphere of the ray origin + t * motion, t in [0, 1].
std::optional<LocalHit> Sphere(const btVector3& origin, const btVector3& motion,
                               const btVector3& center, float radius) {
    const btVector3 offset = origin - center;
    // A start exactly on the surface counts as inside.
    if (offset.length2() <= radius * radius) {
        return std::nullopt;  // starts inside
    }
    const std::optional<float> t = Entry(offset, motion, radius);
    if (!t) {
        return std::nullopt;
    }
    return LocalHit{*t, (offset + motion * *t) / radius};
}

std::optional<LocalHit> Box(const btVector3& origin, const btVector3& motion,
                            const btVector3& half) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Without motion on this axis the division below has no meaning: the line is either
        // between the two faces all along or never.
        if (motion[axis] == 0.0f) {
            if (std::fabs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (-half[axis] - origin[axis]) / motion[axis];
        float far = (half[axis] - origin[axis]) / motion[axis];
        if (near > far) {
            std::swap(near, far);
        }
        // On a tie the earlier axis stays, so a ray into an edge gets one face's normal, not a
        // blend.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
    }
    // The axis is still -1 when there is no motion at all. A start on a face, moving in, enters at
    // 0 and counts as a hit.
    if (enterAxis < 0 || enter < 0.0f || enter > leave || enter > 1.0f) {
        return std::nullopt;  // starts inside, misses or ends short
    }
    btVector3 normal(0.0f, 0.0f, 0.0f);
    normal[enterAxis] = motion[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return LocalHit{enter, normal};
}

// A capsule along the axis, its sphere centres at +-halfHeight.
std::optional<LocalHit> Capsule(const btVector3& origin, const btVector3& motion, int axis,
                                float radius, float halfHeight) {
    btVector3 tip(0.0f, 0.0f, 0.0f);
    tip[axis] = halfHeight;
    const float along = std::clamp(origin[axis], -halfHeight, halfHeight);
    btVector3 nearestOnAxis(0.0f, 0.0f, 0.0f);
    nearestOnAxis[axis] = along;
    // Has to cover the whole capsule before its parts are tried. With radius 1 and halfHeight 3, a
    // ray going up from the centre would otherwise enter the top sphere at height 2.
    if ((origin - nearestOnAxis).length2() <= radius * radius) {
        return std::nullopt;  // starts inside
    }
    std::optional<LocalHit> best;
    const auto keep = [&best](const std::optional<LocalHit>& hit) {
        if (hit && (!best || hit->t < best->t)) {
            best = hit;
        }
    };
    keep(Sphere(origin, motion, tip, radius));
    keep(Sphere(origin, motion, -tip, radius));
    // The side: the cylinder around the axis, between the sphere centres.
    btVector3 flatOrigin = origin;
    btVector3 flatMotion = motion;
    flatOrigin[axis] = 0.0f;
    flatMotion[axis] = 0.0f;
    // A ray parallel to the axis has no flat motion, so Entry gives nothing and the end spheres
    // decide alone.
    if (const std::optional<float> t = Entry(flatOrigin, flatMotion, radius)) {
        if (std::fabs(origin[axis] + motion[axis] * *t) <= halfHeight) {
            keep(LocalHit{*t, (flatOrigin + flatMotion * *t) / radius});
        }
    }
    return best;
}

}  // namespace

// Reads the object without a check, so callers rule out a null one first. For a compound, child 0
// is the collider's shape.
btTransform ShapePlacement(const ColliderBody& body) {
    btTransform placement = body.object->getWorldTransform();
    if (body.compound != nullptr) {
        placement = placement * body.compound->getChildTransform(0);
    }
    return placement;
}

std::optional<RayEntry> RayEnter(const ColliderBody& body, const btVector3& from,
                                 const btVector3& to) {
    if (body.object == nullptr || body.shape == nullptr) {
        return std::nullopt;
    }
    const btTransform placement = ShapePlacement(body);
    const btTransform toLocal = placement.inverse();
    const btVector3 origin = toLocal * from;
    // A difference of two points is only rotated; the placement's offset must not be added to it.
    const btVector3 motion = toLocal.getBasis() * (to - from);
    std::optional<LocalHit> hit;
    switch (body.shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const auto& sphere = static_cast<const btSphereShape&>(*body.shape);
            hit = Sphere(origin, motion, btVector3(0.0f, 0.0f, 0.0f), sphere.getRadius());
            break;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(*body.shape);
            hit = Box(origin, motion, box.getHalfExtentsWithMargin());
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(*body.shape);
            hit = Capsule(origin, motion, capsule.getUpAxis(), capsule.getRadius(),
                          capsule.getHalfHeight());
            break;
        }
        default:
            break;
    }
    if (!hit) {
        return std::nullopt;
    }
    return RayEntry{hit->t, from.lerp(to, hit->t),
                    (placement.getBasis() * hit->normal).normalized()};
}

// Bare contact counts as touching in each case, and squared lengths are compared to spare the
// root.
bool SphereTouches(const ColliderBody& body, const btVector3& center, float radius) {
    if (body.object == nullptr || body.shape == nullptr) {
        return false;
    }
    const btVector3 local = ShapePlacement(body).invXform(center);
    switch (body.shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const float reach = static_cast<const btSphereShape&>(*body.shape).getRadius() + radius;
            return local.length2() <= reach * reach;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half =
                static_cast<const btBoxShape&>(*body.shape).getHalfExtentsWithMargin();
            // Clamping gives the box's nearest point to the centre. A centre inside is its own
            // nearest point, so the distance is 0 and it touches. With half extents of 1, a centre
            // at (1.5, 0, 0) is 0.5 away.
            btVector3 closest = local;
            closest.setMax(-half);
            closest.setMin(half);
            return (local - closest).length2() <= radius * radius;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(*body.shape);
            const int axis = capsule.getUpAxis();
            btVector3 closest(0.0f, 0.0f, 0.0f);
            // The nearest point on the capsule's inner segment reduces the test to two spheres.
            closest[axis] =
                std::clamp(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            const float reach = capsule.getRadius() + radius;
            return (local - closest).length2() <= reach * reach;
        }
        default:
            return false;
    }
}

}  // namespace engine::physics_detail
