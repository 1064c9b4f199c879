#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/ManifoldAlgorithm.h"

namespace engine::physics_detail {

// Contact of a sphere with a capsule, solved exactly: the nearest point of the capsule's segment
// to the sphere's centre. Bullet solves this pair by its general convex method, whose
// penetration search is slow when the centre lies on the segment, as with a trigger sphere
// inside an enemy's capsule.
class SphereCapsuleAlgorithm : public ManifoldAlgorithm {
public:
    SphereCapsuleAlgorithm(btPersistentManifold* manifold,
                           const btCollisionAlgorithmConstructionInfo& info,
                           const btCollisionObjectWrapper* body0,
                           const btCollisionObjectWrapper* body1);

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(
            btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
            const btCollisionObjectWrapper* body1) override;
    };

    // For both orders of the pair, in the step and in contact queries.
    static void Register(btCollisionDispatcher& dispatcher, CreateFunc& create);
};

}  // namespace engine::physics_detail
