#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// Contact of a sphere with a capsule, solved exactly: the nearest point of the capsule's segment
// to the sphere's centre. Bullet solves this pair by its general convex method, whose
// penetration search is slow when the centre lies on the segment, as with a trigger sphere
// inside an enemy's capsule.
class SphereCapsuleAlgorithm : public btActivatingCollisionAlgorithm {
public:
    SphereCapsuleAlgorithm(btPersistentManifold* manifold,
                           const btCollisionAlgorithmConstructionInfo& info,
                           const btCollisionObjectWrapper* body0,
                           const btCollisionObjectWrapper* body1);
    ~SphereCapsuleAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(
            btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
            const btCollisionObjectWrapper* body1) override;
    };

    // For both orders of the pair, in the step and in contact queries.
    static void Register(btCollisionDispatcher& dispatcher, CreateFunc& create);

private:
    btPersistentManifold* manifold_ = nullptr;
    bool ownManifold_ = false;
};

}  // namespace engine::physics_detail
