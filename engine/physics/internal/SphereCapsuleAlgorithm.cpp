/*
 * Computes the single contact between a sphere and a capsule by clamping the sphere's centre onto
 * the capsule's segment and comparing the distance left with the two radii. Register enters one
 * creation function for the pair in both orders; Bullet then uses it to build an algorithm for a
 * pair and calls processCollision to fill the manifold. Since either body can be the sphere, the
 * sides are sorted out first and the result is turned back to Bullet's order at the end.
 */
#include "engine/physics/internal/SphereCapsuleAlgorithm.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {

// Any direction square to the capsule's axis, for a centre right on the segment.
btVector3 Across(const btVector3& axis) {
    btVector3 across(0.0f, 0.0f, 0.0f);
    btVector3 other(0.0f, 0.0f, 0.0f);
    btPlaneSpace1(axis, across, other);
    return across.normalized();
}

}  // namespace

SphereCapsuleAlgorithm::SphereCapsuleAlgorithm(btPersistentManifold* manifold,
                                               const btCollisionAlgorithmConstructionInfo& info,
                                               const btCollisionObjectWrapper* body0,
                                               const btCollisionObjectWrapper* body1)
    : ManifoldAlgorithm(manifold, info, body0, body1) {
    MakeManifold(body0, body1);
}

void SphereCapsuleAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                              const btCollisionObjectWrapper* body1,
                                              const btDispatcherInfo&, btManifoldResult* result) {
    btPersistentManifold* manifold = Manifold();
    if (manifold == nullptr) {
        return;
    }
    result->setPersistentManifold(manifold);
    const bool sphereFirst = body0->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* sphereSide = sphereFirst ? body0 : body1;
    const btCollisionObjectWrapper* capsuleSide = sphereFirst ? body1 : body0;
    const auto& sphere = static_cast<const btSphereShape&>(*sphereSide->getCollisionShape());
    const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleSide->getCollisionShape());

    const btTransform& placement = capsuleSide->getWorldTransform();
    const btVector3 axis = placement.getBasis().getColumn(capsule.getUpAxis());
    const btVector3 centre = sphereSide->getWorldTransform().getOrigin();
    // Clamping keeps the nearest point on the segment, so a centre beyond an end is measured
    // against that end's cap.
    const btScalar along = std::clamp((centre - placement.getOrigin()).dot(axis),
                                      -capsule.getHalfHeight(), capsule.getHalfHeight());
    const btVector3 nearest = placement.getOrigin() + axis * along;
    const btVector3 apart = centre - nearest;
    const btScalar length = apart.length();
    // Negative when they overlap. With both radii 0.5, half height 1 and the sphere's centre 1.7
    // up the axis, the nearest point is at 1, length is 0.7 and distance is -0.3.
    const btScalar distance = length - sphere.getRadius() - capsule.getRadius();
    // Too far apart for a contact point; refreshing still lets old points that have come apart
    // drop out.
    if (distance > manifold->getContactBreakingThreshold()) {
        if (OwnsManifold()) {
            result->refreshContactPoints();
        }
        return;
    }
    // From the capsule towards the sphere.
    const btVector3 outward = length > SIMD_EPSILON ? apart / length : Across(axis);
    // Bullet expects the normal to point from the second body to the first, and the point to lie
    // on the second body's surface. With the capsule first, the normal is therefore reversed and
    // the point is taken on the sphere.
    if (sphereFirst) {
        result->addContactPoint(outward, nearest + outward * capsule.getRadius(), distance);
    } else {
        result->addContactPoint(-outward, centre - outward * sphere.getRadius(), distance);
    }
    if (OwnsManifold()) {
        result->refreshContactPoints();
    }
}

btCollisionAlgorithm* SphereCapsuleAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    // The memory comes from the dispatcher, which also takes it back, hence placement new instead
    // of a plain new.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereCapsuleAlgorithm));
    return new (memory) SphereCapsuleAlgorithm(nullptr, info, body0, body1);
}

void SphereCapsuleAlgorithm::Register(btCollisionDispatcher& dispatcher, CreateFunc& create) {
    for (const auto& [first, second] :
         {std::pair{SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE},
          std::pair{CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE}}) {
        // The dispatcher keeps the bare pointer, so create must live as long as the dispatcher
        // uses it.
        dispatcher.registerCollisionCreateFunc(first, second, &create);
        dispatcher.registerClosestPointsCreateFunc(first, second, &create);
    }
}

}  // namespace engine::physics_detail
