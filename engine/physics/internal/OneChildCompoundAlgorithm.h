#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/LayerRuleDispatcher.h"

namespace engine::physics_detail {

// Bullet's compound algorithm for a compound of one child and no box tree, the shape a body
// gets when it sits off its centre of mass, doing the same work in the same order: the same
// child placement, box tests, child algorithm, part ids and manifold refreshes. Bullet works
// out the child's and the other's boxes twice a call, and a compound pair walks an empty pair
// cache; here each is done once, and a body's boxes and child placement once a dispatch
// (PassBoxes). A compound whose children change to other than one hands the pair to Bullet's
// own algorithm from then on.
class OneChildCompoundAlgorithm : public btActivatingCollisionAlgorithm {
public:
    // Which side holds the compound, and whether the pair's manifolds are reported: Bullet's
    // compound pair reports none, its compound-with-another reports its child's.
    struct Role {
        bool compoundSecond = false;
        bool reportsManifolds = true;
    };

    OneChildCompoundAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                              const btCollisionObjectWrapper* body0,
                              const btCollisionObjectWrapper* body1, Role role,
                              btCollisionAlgorithmCreateFunc& bullet, PassBoxes& boxes);
    ~OneChildCompoundAlgorithm() override;
    OneChildCompoundAlgorithm(const OneChildCompoundAlgorithm&) = delete;
    OneChildCompoundAlgorithm& operator=(const OneChildCompoundAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    // The discrete step never asks.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Bullet's choice for a pair this algorithm cannot serve.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(
            btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
            const btCollisionObjectWrapper* body1) override;

        Role role;
        btCollisionAlgorithmCreateFunc* bullet = nullptr;
        PassBoxes* boxes = nullptr;
    };
    struct CreateFuncs {
        CreateFunc compoundFirst;
        CreateFunc compoundSecond;
        CreateFunc bothCompound;
    };

    // For the step's contact points of every pair with a compound; queries keep Bullet's.
    static void Register(LayerRuleDispatcher& dispatcher, CreateFuncs& create);

private:
    void FindChild(const btCollisionObjectWrapper* compoundWrap,
                   const btCollisionObjectWrapper* otherWrap);
    void RefreshChildManifolds(btManifoldResult& result);
    void ProcessChild(const btCollisionObjectWrapper* compoundWrap,
                      const btCollisionObjectWrapper* otherWrap, const btTransform& placement,
                      const btDispatcherInfo& dispatchInfo, btManifoldResult& result);
    void Free(btCollisionAlgorithm*& algorithm);

    btCollisionAlgorithm* child_ = nullptr;
    // Bullet's own, once the compound no longer has one child.
    btCollisionAlgorithm* bullet_ = nullptr;
    btCollisionAlgorithmCreateFunc& bulletCreate_;
    PassBoxes& boxes_;
    btPersistentManifold* shared_;
    btManifoldArray manifolds_;
    int revision_;
    Role role_;
};

}  // namespace engine::physics_detail
