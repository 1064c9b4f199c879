#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/IndexedPairCache.h"
#include "engine/physics/internal/LayerRule.h"
#include "engine/physics/internal/LayerRuleDispatcher.h"
#include "engine/physics/internal/NearestRayHits.h"
#include "engine/physics/internal/OneChildCompoundAlgorithm.h"
#include "engine/physics/internal/SphereCapsuleAlgorithm.h"
#include "engine/physics/internal/TriggerTracker.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace engine::physics_detail {

struct QueryFilter {
    LayerMask mask = kAllLayers;
    QueryTriggers triggers = QueryTriggers::Collide;
    const btCollisionObject* ignore = nullptr;
    // Layers whose triggers count, when triggers collide.
    LayerMask triggerLayers = kAllLayers;

    bool Accepts(const btCollisionObject* object) const;
};

struct RawHit {
    ColliderBody* body = nullptr;
    btVector3 point;
    btVector3 normal;
    float fraction = 0.0f;
};

// Bullet's collision and dynamics worlds with one body per active, enabled collider, kept in
// step with the scene's transforms. Bodies join in the order their colliders were enabled;
// the solver runs a fixed number of iterations, so equal runs give equal results.
class CollisionWorld {
public:
    explicit CollisionWorld(World& world);
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    World& Scene() const { return world_; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // After a change of the collider's shape, trigger flag or rigid body settings.
    void Rebuild(Collider& collider);
    // The rigid body starts or stops moving its object's first collider.
    void Attach(Rigidbody& rigidbody);
    void Detach(Rigidbody& rigidbody);
    // Places every body whose transform changed since the last call.
    void Sync();
    void Step(float dt);

    btVector3 Gravity() const { return gravity_; }
    void SetGravity(const btVector3& gravity);

    // The nearest `limit` hits of a ray, by fraction then collider id; kept until the next ray.
    std::span<const RawHit> Ray(const btVector3& from, const btVector3& to,
                                const QueryFilter& filter, std::size_t limit);
    // Sorted by fraction, then collider id.
    std::vector<RawHit> SweepAll(const btConvexShape& shape, const btTransform& from,
                                 const btTransform& to, const QueryFilter& filter);
    // Colliders touching the shape, by collider id.
    std::vector<ColliderBody*> Overlap(btCollisionShape& shape, const btTransform& placement,
                                       const QueryFilter& filter);
    std::vector<ColliderBody*> OverlapSphere(const btVector3& center, float radius,
                                             const QueryFilter& filter);
    std::vector<ColliderBody*> OverlapAabb(const btVector3& min, const btVector3& max,
                                           const QueryFilter& filter);
    // Bodies whose broadphase box meets min..max and that the filter accepts, by collider id.
    std::vector<ColliderBody*> InBroadphaseBox(const btVector3& min, const btVector3& max,
                                               const QueryFilter& filter);
    // A body with its shape and its shape's box as placed, for many probes.
    struct Placed {
        explicit Placed(ColliderBody& body);
        ColliderBody* body;
        TouchShape shape;
        btVector3 min;
        btVector3 max;
    };
    // Whether the probe (of that shape as placed) touches one of the bodies whose broadphase box
    // meets probeMin..probeMax (the probe's own box): Overlap's answer when the bodies hold each
    // one it would accept. Clear cases are answered in closed form, and Bullet's search runs
    // only when none of them touches.
    bool TouchesAny(btCollisionObject& probe, const TouchShape& probeShape,
                    const btVector3& probeMin, const btVector3& probeMax,
                    std::span<const Placed> bodies);
    // Contacts of a collider's body with every other (distance 0 or less), by collider id, in
    // place of found's content; bodies already known to touch it are left out untested. The
    // memo keeps the closed-form answers of pairs that may come again unchanged, and the shapes
    // of the bodies until it is swept: no body may move in between.
    void Touching(const ColliderBody& body, const QueryFilter& filter,
                  const std::vector<const ColliderBody*>& known, TouchMemo& memo,
                  std::vector<ColliderBody*>& found);

    const std::vector<std::unique_ptr<ColliderBody>>& Bodies() const { return bodies_; }
    // The body of a collider in a world, or null.
    static ColliderBody* BodyOfCollider(const Collider& collider) { return collider.body_; }
    btDiscreteDynamicsWorld& Dynamics() { return dynamics_; }
    LayerRule& Layers() { return layers_; }
    const LayerRule& Layers() const { return layers_; }

private:
    // Where a collider's transform puts its body.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    static Pose PoseOf(const Transform& transform);

    void Build(ColliderBody& body);
    // As above, with the pose its transform gives now.
    void Build(ColliderBody& body, const Pose& pose);
    void Place(ColliderBody& body);
    void Unplace(ColliderBody& body);
    void SetInWorld(ColliderBody& body, bool inWorld);
    void SaveMotion(ColliderBody& body);
    void WriteBack();
    // Bodies whose broadphase box meets min..max and that pass the test, by collider id.
    std::vector<ColliderBody*> Candidates(const btVector3& min, const btVector3& max,
                                          const QueryFilter& filter,
                                          std::function<bool(const btCollisionObject&)> test);
    // Logs why the collider cannot be placed, once until it can be again.
    void Refuse(ColliderBody& body, const std::string& problem);

    // Bullet's dynamics world, whose step starts from the box a body already holds when it was
    // worked out at the body's present pose, instead of working it out again: the broadphase
    // sees the same calls with the same boxes in the same order.
    class SteppedWorld : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void updateAabbs() override;
    };

    // The dispatcher's growing pools take the place of the configuration's, which Bullet writes
    // through when made: one element each.
    static btDefaultCollisionConstructionInfo PoolSizes();

    World& world_;
    btDefaultCollisionConfiguration configuration_{PoolSizes()};
    SphereCapsuleAlgorithm::CreateFunc sphereCapsule_;
    OneChildCompoundAlgorithm::CreateFuncs compounds_;
    LayerRule layers_;
    LayerRuleDispatcher dispatcher_{&configuration_, layers_};
    IndexedPairCache pairs_;
    btDbvtBroadphase broadphase_{&pairs_};
    btSequentialImpulseConstraintSolver solver_;
    SteppedWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btVector3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<std::unique_ptr<ColliderBody>> bodies_;
    // Each body's transform, in the bodies' order: a sync asks every body's transform whether it
    // changed, and most have not, so it reads this array in place of each body, its collider and
    // its game object. It reads a body only when its transform changed, or while any body is
    // out of the world.
    std::vector<const Transform*> transforms_;
    std::size_t outOfWorld_ = 0;
    static constexpr std::uint64_t kNeverSynced = ~std::uint64_t{0};
    std::uint64_t syncedVersion_ = kNeverSynced;
    TriggerTracker triggers_;
    ContactTracker contacts_;
    NearestRayHits rays_;
    // TouchesAny's pairs left to Bullet, kept for its next call.
    std::vector<btCollisionObject*> unsure_;
};

}  // namespace engine::physics_detail
