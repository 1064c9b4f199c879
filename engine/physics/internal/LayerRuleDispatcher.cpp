#include "engine/physics/internal/LayerRuleDispatcher.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/TriggerPairAlgorithm.h"
#include "engine/scene/GameObject.h"

namespace engine::physics_detail {
namespace {

int LayerOf(const btCollisionObject* object) {
    const ColliderBody* body = BodyOf(object);
    return body != nullptr ? body->collider->gameObject()->Layer() : 0;
}

}  // namespace

LayerRuleDispatcher::LayerRuleDispatcher(btCollisionConfiguration* configuration,
                                         const LayerRule& rule)
    : btCollisionDispatcher(configuration),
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
    const bool trigger = !first->getCollisionObject()->hasContactResponse() ||
                         !second->getCollisionObject()->hasContactResponse();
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

bool LayerRuleDispatcher::LayersCollide(const btCollisionObject* first,
                                        const btCollisionObject* second) const {
    return rule_.AllCollide() || rule_.Collide(LayerOf(first), LayerOf(second));
}

// Bullet's own callback keeps a pair's contact points while it skips the pair; an ignored
// pair's are dropped, the way Bullet cleans a pair, so the solver never sees them.
void LayerRuleDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                       const btDispatcherInfo& info) {
    const auto& self = static_cast<const LayerRuleDispatcher&>(dispatcher);
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (self.LayersCollide(first, second)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (pair.m_algorithm != nullptr) {
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
}

}  // namespace engine::physics_detail
