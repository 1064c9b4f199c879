/*
 * Asks about the box of each trigger in the world twice, once through VisitMeeting over the pair
 * cache and once through the broadphase's aabbTest, and puts the two id lists side by side. A
 * separate IdCollector takes the hits of each query and leaves out the trigger itself. Nothing is
 * compared here: the caller gets both lists sorted, so they can be matched directly.
 */
#include "engine/physics/internal/TriggerCandidateAudit.h"

#include <algorithm>
#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/CollisionWorld.h"
#include "engine/physics/internal/ProxyNeighbours.h"

namespace engine::physics_detail {
namespace {

struct IdCollector : btBroadphaseAabbCallback {
    explicit IdCollector(const btCollisionObject* probeObject) : probe(probeObject) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object != probe) {
            ids.push_back(BodyOf(object)->Id());
        }
        return true;
    }

    std::vector<int> Sorted() {
        std::sort(ids.begin(), ids.end());
        // Moves the ids out, so a collector gives its result once.
        return std::move(ids);
    }

    const btCollisionObject* probe;
    std::vector<int> ids;
};

}  // namespace

std::vector<TriggerCandidates> AuditTriggerCandidates(const PhysicsWorld& world) {
    CollisionWorld& collision = world.Internal();
    auto& pairs = static_cast<IndexedPairCache&>(*collision.Dynamics().getPairCache());
    btBroadphaseInterface& broadphase = *collision.Dynamics().getBroadphase();
    std::vector<TriggerCandidates> audit;
    for (const auto& body : collision.Bodies()) {
        if (!body->inWorld || !body->Trigger()) {
            continue;
        }
        btCollisionObject& object = *body->object;
        btVector3 min;
        btVector3 max;
        // The box comes from the present transform and serves both queries, so a difference
        // between the lists cannot come from different boxes.
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        IdCollector paired(&object);
        IdCollector walked(&object);
        const bool answered = VisitMeeting(pairs, *object.getBroadphaseHandle(), min, max, paired);
        broadphase.aabbTest(min, max, walked);
        audit.push_back({body->Id(), answered, paired.Sorted(), walked.Sorted()});
    }
    return audit;
}

}  // namespace engine::physics_detail
