#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/GrowingPool.h"

namespace engine::physics_detail {

// Bullet's dispatcher, taking manifolds and algorithms from pools that grow as the world needs
// them in place of the configuration's: it points Bullet's own allocation and release at the
// pool with room or the one holding the element, so Bullet's bookkeeping stays as it is.
class GrowingPoolDispatcher : public btCollisionDispatcher {
public:
    explicit GrowingPoolDispatcher(btCollisionConfiguration* configuration);

    btPersistentManifold* getNewManifold(const btCollisionObject* first,
                                         const btCollisionObject* second) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    void* allocateCollisionAlgorithm(int size) override;
    void freeCollisionAlgorithm(void* algorithm) override;

    const GrowingPool& Manifolds() const { return manifolds_; }
    const GrowingPool& Algorithms() const { return algorithms_; }

private:
    GrowingPool manifolds_;
    GrowingPool algorithms_;
};

}  // namespace engine::physics_detail
