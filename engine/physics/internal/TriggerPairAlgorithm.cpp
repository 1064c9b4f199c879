/*
 * Gives a trigger pair its manifold through MakeManifold and computes no contact points, so the
 * dispatch info and the manifold result go unused.
 */
#include "engine/physics/internal/TriggerPairAlgorithm.h"

namespace engine::physics_detail {

void TriggerPairAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                            const btCollisionObjectWrapper* body1,
                                            const btDispatcherInfo&, btManifoldResult*) {
    MakeManifold(body0, body1);
}

btCollisionAlgorithm* TriggerPairAlgorithm::Create(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) {
    // The memory comes from the dispatcher, which also takes it back, so plain new would not do
    // here.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerPairAlgorithm));
    return new (memory) TriggerPairAlgorithm(info.m_manifold, info, body0, body1);
}

}  // namespace engine::physics_detail
