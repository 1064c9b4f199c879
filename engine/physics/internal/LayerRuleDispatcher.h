#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/GrowingPoolDispatcher.h"
#include "engine/physics/internal/LayerRule.h"
#include "engine/physics/internal/PassBoxes.h"

namespace engine::physics_detail {

// Bullet's dispatcher, keeping the pairs of ignored layers apart: such a pair gets no contact
// (its contact points are dropped when the rule or a layer changes), and the swept motion of
// fast bodies passes it by. Queries and triggers do not ask the dispatcher.
class LayerRuleDispatcher : public GrowingPoolDispatcher {
public:
    LayerRuleDispatcher(btCollisionConfiguration* configuration, const LayerRule& rule);

    bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override;
    // Bullet's choice, but a trigger meeting a convex shape in the step gets the trigger pair's
    // algorithm where Bullet's general convex method would serve. Outside the step (contact
    // queries, the trigger tracker's exact test) every pair gets Bullet's own: a compound asks
    // for its parts' algorithms as the step does, and would find no contact at all.
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* first,
                                        const btCollisionObjectWrapper* second,
                                        btPersistentManifold* shared,
                                        ebtDispatcherQueryType queryType) override;
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

    // The bodies' boxes for the dispatch under way.
    PassBoxes& Boxes() { return boxes_; }

    // Marks the step while it lives.
    class Stepping {
    public:
        explicit Stepping(LayerRuleDispatcher& dispatcher) : dispatcher_(dispatcher) {
            dispatcher_.stepping_ = true;
        }
        ~Stepping() { dispatcher_.stepping_ = false; }
        Stepping(const Stepping&) = delete;
        Stepping& operator=(const Stepping&) = delete;

    private:
        LayerRuleDispatcher& dispatcher_;
    };

private:
    bool LayersCollide(const btCollisionObject* first, const btCollisionObject* second) const;
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);

    const LayerRule& rule_;
    btCollisionAlgorithmCreateFunc* convexConvex_;
    bool stepping_ = false;
    PassBoxes boxes_;
};

}  // namespace engine::physics_detail
