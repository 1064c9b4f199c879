#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// Our own pair algorithms' hold on their manifold, as Bullet's convex ones hold theirs: the
// shared one they were given, or one of their own, made when the pair first needs it and
// released with the algorithm. Only one of their own is reported as the pair's.
class ManifoldAlgorithm : public btActivatingCollisionAlgorithm {
public:
    ~ManifoldAlgorithm() override;

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

protected:
    ManifoldAlgorithm(btPersistentManifold* shared,
                      const btCollisionAlgorithmConstructionInfo& info,
                      const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1);

    // The pair's manifold, one of its own made now when it has none.
    btPersistentManifold* MakeManifold(const btCollisionObjectWrapper* body0,
                                       const btCollisionObjectWrapper* body1);
    btPersistentManifold* Manifold() const { return manifold_; }
    bool OwnsManifold() const { return ownManifold_; }

private:
    btPersistentManifold* manifold_ = nullptr;
    bool ownManifold_ = false;
};

}  // namespace engine::physics_detail
