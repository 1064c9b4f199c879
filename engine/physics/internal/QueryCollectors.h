#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/internal/CollisionWorld.h"

namespace engine::physics_detail {

// Bullet result callbacks that keep every accepted hit (Bullet's own keep the closest only).

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& queryFilter, const btVector3& rayFrom, const btVector3& rayTo)
        : filter(queryFilter), from(rayFrom), to(rayTo) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({BodyOf(object), from.lerp(to, result.m_hitFraction), normal.normalized(),
                        result.m_hitFraction});
        return m_closestHitFraction;
    }

    QueryFilter filter;
    btVector3 from;
    btVector3 to;
    std::vector<RawHit> hits;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    explicit SweepCollector(const QueryFilter& queryFilter) : filter(queryFilter) {}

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
        return m_closestHitFraction;
    }

    QueryFilter filter;
    std::vector<RawHit> hits;
};

// Colliders in contact with a probe object (distance 0 or less).
struct ContactCollector : btCollisionWorld::ContactResultCallback {
    ContactCollector(const QueryFilter& queryFilter, const btCollisionObject* probeObject)
        : filter(queryFilter), probe(probeObject) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() > 0.0f) {
            return 0.0f;
        }
        const btCollisionObject* other = first->getCollisionObject() == probe
                                             ? second->getCollisionObject()
                                             : first->getCollisionObject();
        if (ColliderBody* body = BodyOf(other); body != nullptr && other != probe) {
            found.push_back(body);
        }
        return 0.0f;
    }

    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<ColliderBody*> found;
};

// Colliders whose exact bounds meet a box.
struct AabbCollector : btBroadphaseAabbCallback {
    AabbCollector(const QueryFilter& queryFilter, const btVector3& boxMin, const btVector3& boxMax)
        : filter(queryFilter), min(boxMin), max(boxMax) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter.Accepts(object)) {
            return true;
        }
        btVector3 objectMin;
        btVector3 objectMax;
        object->getCollisionShape()->getAabb(object->getWorldTransform(), objectMin, objectMax);
        if (TestAabbAgainstAabb2(min, max, objectMin, objectMax)) {
            found.push_back(BodyOf(object));
        }
        return true;
    }

    QueryFilter filter;
    btVector3 min;
    btVector3 max;
    std::vector<ColliderBody*> found;
};

}  // namespace engine::physics_detail
