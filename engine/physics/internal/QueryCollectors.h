/*
 * Gathers what Bullet reports during sweeps, contact tests and broadphase box queries into plain
 * vectors, in the order it arrives. Each collector holds its own copy of the query filter and
 * consults it before any exact work is spent on a collider. The caller reads the vector once the
 * Bullet call has returned. Nothing here sorts or clears, so a collector used for a second query
 * would append to the first one's results.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/internal/CollisionWorld.h"

namespace engine::physics_detail {

// Bullet result callbacks that keep every accepted hit (Bullet's own keep the closest only).

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    explicit SweepCollector(const QueryFilter& queryFilter) : filter(queryFilter) {}

    // Replaces Bullet's own group and mask test, which is not consulted: the filter alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back(
            {BodyOf(object), result.m_hitPointLocal, normal.normalized(), result.m_hitFraction});
        // The limit is handed back unchanged, so a near hit does not shorten the sweep: after a
        // hit at 0.2, one at 0.7 is still reported.
        return m_closestHitFraction;
    }

    QueryFilter filter;
    std::vector<RawHit> hits;
};

// Colliders in contact with a probe object (distance 0 or less).
struct ContactCollector : btCollisionWorld::ContactResultCallback {
    ContactCollector(const QueryFilter& queryFilter, const btCollisionObject* probeObject,
                     const std::vector<const ColliderBody*>* knownBodies = nullptr)
        : filter(queryFilter), probe(probeObject), known(knownBodies) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The list belongs to the caller and must outlive the test; null leaves nobody out.
        return filter.Accepts(object) &&
               (known == nullptr ||
                std::find(known->begin(), known->end(), BodyOf(object)) == known->end());
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper* second, int, int) override {
        // Bullet also reports points of shapes that are close but still apart: 0.01 is dropped
        // here, while 0 and -0.02 count as touching.
        if (point.getDistance() > 0.0f) {
            return 0.0f;
        }
        // Bullet may pass the probe on either side of the pair.
        const btCollisionObject* other = first->getCollisionObject() == probe
                                             ? second->getCollisionObject()
                                             : first->getCollisionObject();
        // Runs once per contact point, so a body touching at several points is listed several
        // times.
        if (ColliderBody* body = BodyOf(other); body != nullptr && other != probe) {
            found.push_back(body);
        }
        return 0.0f;
    }

    QueryFilter filter;
    const btCollisionObject* probe;
    // Left out untested: already known to touch the probe.
    const std::vector<const ColliderBody*>* known;
    std::vector<ColliderBody*> found;
};

// Colliders whose broadphase box meets a box and that pass an exact test.
struct CandidateCollector : btBroadphaseAabbCallback {
    using Test = std::function<bool(const btCollisionObject&)>;

    CandidateCollector(const QueryFilter& queryFilter, Test exactTest)
        : filter(queryFilter), test(std::move(exactTest)) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The filter goes first, so the costlier exact test runs only for colliders the query
        // wants.
        if (filter.Accepts(object) && test(*object)) {
            found.push_back(BodyOf(object));
        }
        return true;
    }

    QueryFilter filter;
    Test test;
    std::vector<ColliderBody*> found;
};

}  // namespace engine::physics_detail
