/*
 * Answers many overlap tests for equal boxes within one region without a full physics query for
 * each. The constructor gathers the region's bodies from the broadphase and builds one reusable
 * box shape; Check() moves that box to each centre and tests it against the gathered bodies.
 * Whatever the prepared state cannot answer goes to the ordinary PhysicsWorld queries.
 */
#include "engine/physics/BoxChecks.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionWorld.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace engine {

namespace physics_detail {

struct BoxChecksState {
    // Owned here, while probe holds just a raw pointer to it. Members are destroyed in reverse
    // order, so the shape outlives the probe.
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject probe;
    btVector3 regionMin;
    btVector3 regionMax;
    std::vector<CollisionWorld::Placed> bodies;
};

}  // namespace physics_detail

namespace {

// The arguments CheckBox would take without a word.
bool Usable(const Bounds& region, const Vector3& halfExtents, const Quaternion& orientation,
            LayerMask mask) {
    using physics_detail::Finite;
    return Finite(region.Center()) && Finite(region.Extents()) && Finite(halfExtents) &&
           halfExtents.x > 0.0f && halfExtents.y > 0.0f && halfExtents.z > 0.0f &&
           Finite(orientation) && Quaternion::Dot(orientation, orientation) > 1e-12f && mask != 0;
}

}  // namespace

BoxChecks::BoxChecks(const PhysicsWorld& physics, const Bounds& region, const Vector3& halfExtents,
                     const Quaternion& orientation, LayerMask mask, QueryTriggers triggers)
    : physics_(physics),
      region_(region),
      halfExtents_(halfExtents),
      orientation_(orientation),
      mask_(mask),
      triggers_(triggers) {
    // Unusable arguments leave state_ null, which sends Check() and Found() to PhysicsWorld with
    // the same arguments.
    if (!Usable(region, halfExtents, orientation, mask)) {
        return;
    }
    state_ = std::make_unique<physics_detail::BoxChecksState>();
    state_->shape = physics_detail::MakeQueryBox(halfExtents);
    state_->probe.setCollisionShape(state_->shape.get());
    // The rotation is set once for all checks; Check() changes only the origin.
    state_->probe.setWorldTransform(
        physics_detail::ToBullet(Vector3::zero, orientation.Normalized()));
    state_->regionMin = physics_detail::ToBullet(region.Min());
    state_->regionMax = physics_detail::ToBullet(region.Max());
    for (physics_detail::ColliderBody* body : physics.Internal().InBroadphaseBox(
             state_->regionMin, state_->regionMax, physics_detail::QueryFilter{mask, triggers})) {
        // The list is not refreshed afterwards, so a collider that enters the region later is not
        // in it.
        state_->bodies.emplace_back(*body);
    }
}

BoxChecks::~BoxChecks() = default;

// Although const, this moves the one shared probe, so calls on the same object must not overlap
// between threads.
bool BoxChecks::Check(const Vector3& center) const {
    if (state_ == nullptr || !physics_detail::Finite(center)) {
        return physics_.CheckBox(center, halfExtents_, orientation_, mask_, triggers_);
    }
    btCollisionObject& probe = state_->probe;
    probe.getWorldTransform().setOrigin(physics_detail::ToBullet(center));
    btVector3 min;
    btVector3 max;
    state_->shape->getAabb(probe.getWorldTransform(), min, max);
    // Only a box inside the region is sure to meet no collider but those found for it.
    for (int axis = 0; axis < 3; ++axis) {
        // With a region from 0 to 10 and an unrotated box of half extent 1, a centre at 9.5
        // reaches at least 10.5 and takes the full query.
        if (min[axis] < state_->regionMin[axis] || max[axis] > state_->regionMax[axis]) {
            return physics_.CheckBox(center, halfExtents_, orientation_, mask_, triggers_);
        }
    }
    // The cast relies on MakeQueryBox() producing a btBoxShape. Core size and margin are handed
    // over separately, as the shape stores them.
    const auto& box = static_cast<const btBoxShape&>(*state_->shape);
    physics_detail::TouchShape shape;
    shape.box = physics_detail::TouchShape::Box{probe.getWorldTransform(),
                                                box.getHalfExtentsWithoutMargin(), box.getMargin()};
    return physics_.Internal().TouchesAny(probe, shape, min, max, state_->bodies);
}

std::vector<Collider*> BoxChecks::Found() const {
    if (state_ == nullptr) {
        return physics_.OverlapBounds(region_, mask_, triggers_);
    }
    std::vector<Collider*> colliders;
    colliders.reserve(state_->bodies.size());
    for (const auto& placed : state_->bodies) {
        colliders.push_back(placed.body->collider);
    }
    return colliders;
}

}  // namespace engine
