/*
 * Applies the layer rule to Bullet's pair dispatch and picks the algorithm for trigger pairs. Each
 * pass goes from dispatchAllCollisionPairs through Bullet's loop to NearCallback, which checks the
 * layers, then Bullet's own conditions, then finds or reuses the pair's algorithm and runs it.
 * findAlgorithm depends on the stepping flag, so a Stepping object must be alive around the step
 * for trigger pairs to get their own algorithm.
 */
#include "engine/physics/internal/LayerRuleDispatcher.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/TriggerPairAlgorithm.h"
#include "engine/scene/GameObject.h"

namespace engine::physics_detail {
namespace {

// An object with no ColliderBody counts as layer 0, so rules set for layer 0 apply to it too.
int LayerOf(const btCollisionObject* object) {
    const ColliderBody* body = BodyOf(object);
    return body != nullptr ? body->collider->gameObject()->Layer() : 0;
}

}  // namespace

// The create function Bullet registers for a capsule against a convex hull is kept as a marker:
// findAlgorithm compares table entries with it to recognise pairs the general convex method would
// serve. The rule is held by reference and must outlive the dispatcher.
LayerRuleDispatcher::LayerRuleDispatcher(btCollisionConfiguration* configuration,
                                         const LayerRule& rule)
    : GrowingPoolDispatcher(configuration),
      rule_(rule),
      convexConvex_(configuration->getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE,
                                                                   CONVEX_HULL_SHAPE_PROXYTYPE)) {
    setNearCallback(&LayerRuleDispatcher::NearCallback);
}

bool LayerRuleDispatcher::needsCollision(const btCollisionObject* first,
                                         const btCollisionObject* second) {
    return LayersCollide(first, second) && btCollisionDispatcher::needsCollision(first, second);
}

btCollisionAlgorithm* LayerRuleDispatcher::findAlgorithm(const btCollisionObjectWrapper* first,
                                                         const btCollisionObjectWrapper* second,
                                                         btPersistentManifold* shared,
                                                         ebtDispatcherQueryType queryType) {
    // One side without contact response is enough to make it a trigger pair.
    const bool trigger = !first->getCollisionObject()->hasContactResponse() ||
                         !second->getCollisionObject()->hasContactResponse();
    // The table is indexed by shape types in the order given. Pairs with a specialised entry, or
    // with a compound or concave side, hold another function and fall through to Bullet's choice.
    if (stepping_ && queryType == BT_CONTACT_POINT_ALGORITHMS && trigger &&
        m_doubleDispatchContactPoints[first->getCollisionShape()->getShapeType()]
                                     [second->getCollisionShape()->getShapeType()] ==
            convexConvex_) {
        btCollisionAlgorithmConstructionInfo info;
        info.m_dispatcher1 = this;
        info.m_manifold = shared;
        return TriggerPairAlgorithm::Create(info, first, second);
    }
    return btCollisionDispatcher::findAlgorithm(first, second, shared, queryType);
}

void LayerRuleDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs,
                                                    const btDispatcherInfo& info,
                                                    btDispatcher* dispatcher) {
    // A named local, so it lasts until Bullet's loop over the pairs has returned.
    const PassBoxes::Dispatch dispatch(boxes_);
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
}

bool LayerRuleDispatcher::LayersCollide(const btCollisionObject* first,
                                        const btCollisionObject* second) const {
    // With nothing ignored, the layers of the two objects are not looked up at all.
    return rule_.AllCollide() || rule_.Collide(LayerOf(first), LayerOf(second));
}

// Bullet's default callback, done here so the layer rule is asked once a pair: Bullet's asks
// needsCollision, which asks it again. A skipped pair keeps its contact points; an ignored
// pair's are dropped, the way Bullet cleans a pair, so the solver never sees them.
void LayerRuleDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                       const btDispatcherInfo& info) {
    // The cast holds because the constructor installs this callback on its own dispatcher.
    auto& self = static_cast<LayerRuleDispatcher&>(dispatcher);
    auto* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!self.LayersCollide(first, second)) {
        if (pair.m_algorithm != nullptr) {
            // The algorithm sits in memory from the dispatcher, so it is destroyed by hand before
            // that memory is given back. Clearing the pointer lets a later pass build a fresh one
            // if the layers collide again; left set, the pair would run a freed algorithm.
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    // The qualified name bypasses the override above, which would ask the layer rule a second
    // time.
    if (!self.btCollisionDispatcher::needsCollision(first, second)) {
        return;
    }
    const btCollisionObjectWrapper firstWrap(nullptr, first->getCollisionShape(), first,
                                             first->getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper secondWrap(nullptr, second->getCollisionShape(), second,
                                              second->getWorldTransform(), -1, -1);
    // The algorithm stays with the pair between passes, so the choice made in findAlgorithm holds
    // until the pair is cleaned. No shared manifold is passed.
    if (pair.m_algorithm == nullptr) {
        pair.m_algorithm =
            self.findAlgorithm(&firstWrap, &secondWrap, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        if (pair.m_algorithm == nullptr) {
            return;
        }
    }
    btManifoldResult result(&firstWrap, &secondWrap);
    if (info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE) {
        pair.m_algorithm->processCollision(&firstWrap, &secondWrap, info, &result);
    } else {
        const btScalar impact =
            pair.m_algorithm->calculateTimeOfImpact(first, second, info, &result);
        // Keeps the earliest impact of the pass: from 1, impacts of 0.6 and then 0.8 leave 0.6.
        if (info.m_timeOfImpact > impact) {
            info.m_timeOfImpact = impact;
        }
    }
}

}  // namespace engine::physics_detail
