/*
 * Tracks whether a pair algorithm's manifold was handed in or made on demand, since only one made
 * here may be released here.
 */
#include "engine/physics/internal/ManifoldAlgorithm.h"

namespace engine::physics_detail {

ManifoldAlgorithm::ManifoldAlgorithm(btPersistentManifold* shared,
                                     const btCollisionAlgorithmConstructionInfo& info,
                                     const btCollisionObjectWrapper* body0,
                                     const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(info, body0, body1), manifold_(shared) {}

ManifoldAlgorithm::~ManifoldAlgorithm() {
    // A shared manifold still belongs to whoever passed it in, so releasing it here would leave
    // them a dangling pointer.
    if (ownManifold_ && manifold_ != nullptr) {
        m_dispatcher->releaseManifold(manifold_);
    }
}

void ManifoldAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_ != nullptr && ownManifold_) {
        manifolds.push_back(manifold_);
    }
}

btPersistentManifold* ManifoldAlgorithm::MakeManifold(const btCollisionObjectWrapper* body0,
                                                      const btCollisionObjectWrapper* body1) {
    // Later calls return the same manifold, so contact points persist between steps. A shared one
    // is never replaced, and the ownership flag then stays false.
    if (manifold_ == nullptr) {
        manifold_ =
            m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
        ownManifold_ = true;
    }
    return manifold_;
}

}  // namespace engine::physics_detail
