#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/ManifoldAlgorithm.h"

namespace engine::physics_detail {

// The step's algorithm for a trigger and a convex shape where Bullet would run its general
// convex method. A trigger pair gets no response and the triggers' own step finds what is
// inside them, so its contact points are never read; that method's penetration search, deep
// inside a large zone, was most of the step. The manifold is made and held as that method's
// is (at the first step, to the end of the pair), so every manifold keeps its place in
// Bullet's list and the solver meets the real contacts in the same order.
class TriggerPairAlgorithm : public ManifoldAlgorithm {
public:
    using ManifoldAlgorithm::ManifoldAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;

    static btCollisionAlgorithm* Create(btCollisionAlgorithmConstructionInfo& info,
                                        const btCollisionObjectWrapper* body0,
                                        const btCollisionObjectWrapper* body1);
};

}  // namespace engine::physics_detail
