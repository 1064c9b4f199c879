#include "engine/physics/internal/TriggerPairAlgorithm.h"

namespace engine::physics_detail {

TriggerPairAlgorithm::TriggerPairAlgorithm(btPersistentManifold* shared,
                                           const btCollisionAlgorithmConstructionInfo& info,
                                           const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(info, body0, body1), manifold_(shared) {}

TriggerPairAlgorithm::~TriggerPairAlgorithm() {
    if (ownManifold_ && manifold_ != nullptr) {
        m_dispatcher->releaseManifold(manifold_);
    }
}

void TriggerPairAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                            const btCollisionObjectWrapper* body1,
                                            const btDispatcherInfo&, btManifoldResult*) {
    if (manifold_ == nullptr) {
        manifold_ =
            m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
        ownManifold_ = true;
    }
}

void TriggerPairAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_ != nullptr && ownManifold_) {
        manifolds.push_back(manifold_);
    }
}

btCollisionAlgorithm* TriggerPairAlgorithm::Create(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerPairAlgorithm));
    return new (memory) TriggerPairAlgorithm(info.m_manifold, info, body0, body1);
}

}  // namespace engine::physics_detail
