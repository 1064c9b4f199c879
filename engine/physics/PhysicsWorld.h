#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class FrameLoop;
class World;

namespace physics_detail {
class CollisionWorld;
struct QueryFilter;
}  // namespace physics_detail

// The collision world of one scene World: every active, enabled collider of it, rigid bodies,
// queries and the fixed physics step. Colliders join it when they are enabled (those already
// enabled when it is made join at once). Queries see every transform as it is at the moment
// of the call. Bad arguments (non-finite values, zero-length directions, negative radii,
// zero-size boxes, a mask of 0) are refused with a logged error and the query finds nothing.
//
// Every result list is in a stable order: by distance (casts), then by collider id.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world made for this scene World, or nullptr.
    static PhysicsWorld* Of(const World& world);
    World& GetWorld() const { return world_; }

    // Runs Step(fixed delta) in each fixed step of the loop, after the fixed ticks, until this
    // object or the loop is gone.
    void AttachTo(FrameLoop& loop);
    // One simulation step of dt seconds, then trigger and collision callbacks. dt <= 0 or
    // non-finite does nothing.
    void Step(float dt);

    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);

    // --- rays ---
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = kInfiniteDistance, LayerMask mask = kDefaultQueryMask,
                 QueryTriggers triggers = kDefaultQueryTriggers) const;
    // Hits nearest first; stores at most buffer.size() of them and returns how many it stored.
    std::size_t RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                                std::span<RaycastHit> buffer, float maxDistance = kInfiniteDistance,
                                LayerMask mask = kDefaultQueryMask,
                                QueryTriggers triggers = kDefaultQueryTriggers) const;
    // The nearest hit that is solid or a trigger on one of triggerLayers: a sight that looks
    // through trigger zones but is stopped by the volumes of what it looks for.
    bool RaycastCountingTriggersOn(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                                   float maxDistance, LayerMask mask,
                                   LayerMask triggerLayers) const;
    bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                  LayerMask mask = kDefaultQueryMask,
                  QueryTriggers triggers = kDefaultQueryTriggers) const;

    // --- sweeps ---
    // Every collider the sphere meets along the way, nearest first.
    std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                          const Vector3& direction,
                                          float maxDistance = kInfiniteDistance,
                                          LayerMask mask = kDefaultQueryMask,
                                          QueryTriggers triggers = kDefaultQueryTriggers) const;
    // The first hit of a capsule between the sphere centres point1 and point2.
    bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                     const Vector3& direction, RaycastHit& hit,
                     float maxDistance = kInfiniteDistance, LayerMask mask = kDefaultQueryMask,
                     QueryTriggers triggers = kDefaultQueryTriggers) const;
    bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                 RaycastHit& hit, const Quaternion& orientation = Quaternion::identity,
                 float maxDistance = kInfiniteDistance, LayerMask mask = kDefaultQueryMask,
                 QueryTriggers triggers = kDefaultQueryTriggers) const;

    // --- overlaps (touching counts), in collider id order ---
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                         LayerMask mask = kDefaultQueryMask,
                                         QueryTriggers triggers = kDefaultQueryTriggers) const;
    // Stores at most buffer.size() colliders and returns how many it found in all.
    std::size_t OverlapSphereNonAlloc(const Vector3& center, float radius,
                                      std::span<Collider*> buffer,
                                      LayerMask mask = kDefaultQueryMask,
                                      QueryTriggers triggers = kDefaultQueryTriggers) const;
    // Whether OverlapSphere with these arguments finds the collider, asked of it alone: for a
    // caller that looks for colliders it knows rather than for whatever is there.
    bool OverlapSphereFinds(const Collider& collider, const Vector3& center, float radius,
                            LayerMask mask = kDefaultQueryMask,
                            QueryTriggers triggers = kDefaultQueryTriggers) const;
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation = Quaternion::identity,
                                      LayerMask mask = kDefaultQueryMask,
                                      QueryTriggers triggers = kDefaultQueryTriggers) const;
    bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                  const Quaternion& orientation = Quaternion::identity,
                  LayerMask mask = kDefaultQueryMask,
                  QueryTriggers triggers = kDefaultQueryTriggers) const;
    // Whether any collider touches the capsule between the sphere centres point1 and point2.
    bool CheckCapsule(const Vector3& point1, const Vector3& point2, float radius,
                      LayerMask mask = kDefaultQueryMask,
                      QueryTriggers triggers = kDefaultQueryTriggers) const;
    // Colliders whose world bounds meet the box.
    std::vector<Collider*> OverlapBounds(const Bounds& bounds, LayerMask mask = kDefaultQueryMask,
                                         QueryTriggers triggers = kDefaultQueryTriggers) const;

    // Brings the collision world up to date with every transform now (queries and the step
    // do this themselves).
    void SyncTransforms() const;

    // The Bullet side, for the area's own components.
    physics_detail::CollisionWorld& Internal() const { return *impl_; }

private:
    // The nearest buffer.size() hits the filter accepts; how many it stored.
    std::size_t NearestRayHits(const Vector3& origin, const Vector3& direction,
                               std::span<RaycastHit> buffer, float maxDistance,
                               const physics_detail::QueryFilter& filter) const;

    World& world_;
    std::unique_ptr<physics_detail::CollisionWorld> impl_;
    ScopedSubscription stepHook_;
};

}  // namespace engine
