/*
 * Answers scene queries and drives the simulation on behalf of one scene World, with
 * CollisionWorld doing the Bullet work. A query checks its arguments, turns them into Bullet
 * shapes and transforms, runs against the collision world through a filter of mask and trigger
 * choice, and turns the raw bodies back into colliders and distances. Refused arguments give an
 * empty answer: false, 0 or no entries. A registry maps each scene World to its physics world, and
 * colliders find theirs through it when enabled.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionWorld.h"
#include "engine/physics/internal/Primitives.h"
#include "engine/physics/internal/QueryChecks.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

using physics_detail::CollisionWorld;
using physics_detail::FromBullet;
using physics_detail::QueryChecks;
using physics_detail::QueryFilter;
using physics_detail::RawHit;
using physics_detail::ToBullet;

namespace {

// Being a local static, the list is built on first use, so it exists even if a physics world is
// made during static initialisation. It holds plain pointers and owns neither side, so the
// destructor must take its entry out.
std::vector<std::pair<const World*, PhysicsWorld*>>& Registry() {
    static std::vector<std::pair<const World*, PhysicsWorld*>> registry;
    return registry;
}

// The length must be the very distance the cast was run over, because the fraction is relative to
// it: 0.4 of a 25 unit cast is a hit at 10 units.
RaycastHit ToHit(const RawHit& raw, float length) {
    return {raw.body->collider, FromBullet(raw.point), FromBullet(raw.normal),
            raw.fraction * length};
}

std::vector<RaycastHit> ToHits(const std::vector<RawHit>& raw, float length) {
    std::vector<RaycastHit> hits;
    hits.reserve(raw.size());
    for (const RawHit& hit : raw) {
        hits.push_back(ToHit(hit, length));
    }
    return hits;
}

// Takes the front entry without comparing, so its callers depend on the order in which SweepAll
// lists hits. The caller's hit keeps its old content when there is none.
bool First(const std::vector<RawHit>& raw, float length, RaycastHit& hit) {
    if (raw.empty()) {
        return false;
    }
    hit = ToHit(raw.front(), length);
    return true;
}

std::vector<Collider*> Colliders(const std::vector<physics_detail::ColliderBody*>& bodies) {
    std::vector<Collider*> colliders;
    colliders.reserve(bodies.size());
    for (const auto* body : bodies) {
        colliders.push_back(body->collider);
    }
    return colliders;
}

// Only the origin shifts and the rotation is copied, so a sweep between the two transforms slides
// the shape without turning it.
btTransform Moved(const btTransform& from, const Vector3& by) {
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBullet(by));
    return to;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), impl_(std::make_unique<CollisionWorld>(world)) {
    auto& registry = Registry();
    const auto existing =
        std::find_if(registry.begin(), registry.end(),
                     [&world](const auto& entry) { return entry.first == &world; });
    if (existing != registry.end()) {
        log::Error("PhysicsWorld: a second physics world for one scene world replaces the first");
        // The older physics world is not destroyed, but Of no longer returns it, so colliders
        // enabled from now on join this one.
        existing->second = this;
    } else {
        registry.emplace_back(&world, this);
    }
    // Colliders enabled before any physics world existed found none to join, so they are gathered
    // here. Disabled ones are passed over, as their own OnEnable will add them later.
    for (Collider* collider : world.FindObjectsOfType<Collider>()) {
        if (collider->IsActiveAndEnabled()) {
            impl_->Add(*collider);
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    // The match is on the physics world, not the scene world: once a second has taken over the
    // entry, destroying the first finds nothing to erase and the second stays registered.
    std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
}

PhysicsWorld* PhysicsWorld::Of(const World& world) {
    for (const auto& [owner, physics] : Registry()) {
        if (owner == &world) {
            return physics;
        }
    }
    return nullptr;
}

void PhysicsWorld::AttachTo(FrameLoop& loop) {
    // The callback captures this, and holding the subscription in a member ties it to this
    // object's lifetime. The step length is read at each call, so a later change of the fixed
    // delta takes effect.
    stepHook_ = ScopedSubscription(loop.FixedPhysics, [this] { Step(Time::FixedDeltaTime()); });
}

void PhysicsWorld::Step(float dt) {
    impl_->Step(dt);
}

Vector3 PhysicsWorld::Gravity() const {
    return FromBullet(impl_->Gravity());
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    if (!physics_detail::Finite(gravity)) {
        log::Error("PhysicsWorld: refused gravity " + physics_detail::Text(gravity));
        return;
    }
    impl_->SetGravity(ToBullet(gravity));
}

void PhysicsWorld::SyncTransforms() const {
    impl_->Sync();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) const {
    // The hit is written only when there is one.
    return NearestRayHits(origin, direction, std::span<RaycastHit>(&hit, 1), maxDistance,
                          QueryFilter{mask, triggers}) == 1;
}

std::size_t PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                                          std::span<RaycastHit> buffer, float maxDistance,
                                          LayerMask mask, QueryTriggers triggers) const {
    return NearestRayHits(origin, direction, buffer, maxDistance, QueryFilter{mask, triggers});
}

bool PhysicsWorld::RaycastCountingTriggersOn(const Vector3& origin, const Vector3& direction,
                                             RaycastHit& hit, float maxDistance, LayerMask mask,
                                             LayerMask triggerLayers) const {
    QueryFilter filter{mask, QueryTriggers::Collide};
    filter.triggerLayers = triggerLayers;
    return NearestRayHits(origin, direction, std::span<RaycastHit>(&hit, 1), maxDistance, filter) ==
           1;
}

std::size_t PhysicsWorld::NearestRayHits(const Vector3& origin, const Vector3& direction,
                                         std::span<RaycastHit> buffer, float maxDistance,
                                         const physics_detail::QueryFilter& filter) const {
    QueryChecks check("Raycast");
    Vector3 unit = direction;
    if (!check.Point("origin", origin) || !check.Direction(unit) || !check.Distance(maxDistance) ||
        !check.Mask(filter.mask) || maxDistance == 0.0f) {
        return 0;
    }
    // The buffer's size is passed as the limit, and the loop below writes by index relying on it:
    // at most that many hits may come back. Slots beyond the returned count keep what they held.
    const auto raw =
        impl_->Ray(ToBullet(origin), ToBullet(origin + unit * maxDistance), filter, buffer.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        buffer[i] = ToHit(raw[i], maxDistance);
    }
    return raw.size();
}

bool PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                            LayerMask mask, QueryTriggers triggers) const {
    QueryChecks check("Linecast");
    if (!check.Point("start", start) || !check.Point("end", end)) {
        return false;
    }
    // The unnormalised difference can go to Raycast, which makes its own unit vector, while its
    // length becomes the range. From (0, 0, 0) to (0, 3, 4) the range is 5, and a hit at fraction
    // 0.6 is reported at distance 3.
    const Vector3 along = end - start;
    const float length = along.Magnitude();
    // Equal ends stop here, because a zero vector has no direction to cast along.
    return length > 0.0f && Raycast(start, along, hit, length, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    LayerMask mask, QueryTriggers triggers) const {
    QueryChecks check("SphereCastAll");
    Vector3 unit = direction;
    if (!check.Point("origin", origin) || !check.Radius(radius) || !check.Direction(unit) ||
        !check.Distance(maxDistance) || !check.Mask(mask) || maxDistance == 0.0f) {
        return {};
    }
    const btSphereShape sphere(radius);
    const btTransform from = ToBullet(origin, Quaternion::identity);
    return ToHits(
        impl_->SweepAll(sphere, from, Moved(from, unit * maxDistance), QueryFilter{mask, triggers}),
        maxDistance);
}

bool PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                               const Vector3& direction, RaycastHit& hit, float maxDistance,
                               LayerMask mask, QueryTriggers triggers) const {
    QueryChecks check("CapsuleCast");
    Vector3 unit = direction;
    if (!check.Point("point1", point1) || !check.Point("point2", point2) || !check.Radius(radius) ||
        !check.Direction(unit) || !check.Distance(maxDistance) || !check.Mask(mask) ||
        maxDistance == 0.0f) {
        return false;
    }
    // Holds nothing usable until MakeSegmentCapsule fills it with the capsule's placement, so
    // Moved can only be used after that call.
    btTransform from;
    const auto capsule = physics_detail::MakeSegmentCapsule(point1, point2, radius, from);
    return First(impl_->SweepAll(*capsule, from, Moved(from, unit * maxDistance),
                                 QueryFilter{mask, triggers}),
                 maxDistance, hit);
}

bool PhysicsWorld::BoxCast(const Vector3& center, const Vector3& halfExtents,
                           const Vector3& direction, RaycastHit& hit, const Quaternion& orientation,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) const {
    QueryChecks check("BoxCast");
    Vector3 unit = direction;
    if (!check.Point("centre", center) || !check.Extents(halfExtents) ||
        !check.Rotation(orientation) || !check.Direction(unit) || !check.Distance(maxDistance) ||
        !check.Mask(mask) || maxDistance == 0.0f) {
        return false;
    }
    const auto box = physics_detail::MakeQueryBox(halfExtents);
    // Normalising comes after the rotation check; a quaternion of (0, 0, 0, 2) then turns the box
    // just as (0, 0, 0, 1) does.
    const btTransform from = ToBullet(center, orientation.Normalized());
    return First(
        impl_->SweepAll(*box, from, Moved(from, unit * maxDistance), QueryFilter{mask, triggers}),
        maxDistance, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   LayerMask mask, QueryTriggers triggers) const {
    QueryChecks check("OverlapSphere");
    if (!check.Point("centre", center) || !check.Radius(radius) || !check.Mask(mask)) {
        return {};
    }
    return Colliders(impl_->OverlapSphere(ToBullet(center), radius, QueryFilter{mask, triggers}));
}

std::size_t PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius,
                                                std::span<Collider*> buffer, LayerMask mask,
                                                QueryTriggers triggers) const {
    // The whole list is built first and the total is returned, not the number copied: 5 found with
    // a buffer of 3 writes 3 and returns 5. A caller must therefore clamp the count before walking
    // the buffer; RaycastNonAlloc, by contrast, returns what it wrote.
    const std::vector<Collider*> found = OverlapSphere(center, radius, mask, triggers);
    std::copy_n(found.begin(), std::min(found.size(), buffer.size()), buffer.begin());
    return found.size();
}

// Answers whether OverlapSphere would list this collider, without searching for the others. A
// collider of another scene World gives false.
bool PhysicsWorld::OverlapSphereFinds(const Collider& collider, const Vector3& center, float radius,
                                      LayerMask mask, QueryTriggers triggers) const {
    QueryChecks check("OverlapSphere");
    if (!check.Point("centre", center) || !check.Radius(radius) || !check.Mask(mask) ||
        &collider.GetWorld() != &world_) {
        return false;
    }
    // Must come before the body and its broadphase box are read, or a collider moved since the
    // last sync would be judged at its old place.
    impl_->Sync();
    const physics_detail::ColliderBody* body = CollisionWorld::BodyOfCollider(collider);
    if (body == nullptr || !body->inWorld || body->object == nullptr ||
        body->object->getBroadphaseHandle() == nullptr ||
        !QueryFilter{mask, triggers}.Accepts(body->object.get())) {
        return false;
    }
    // The overlap's two tests: its box against the broadphase's box of the collider (a tree's
    // inner boxes hold their leaves', so the walk down to it passes), then the exact shape.
    const btVector3 centre = ToBullet(center);
    const btVector3 reach(radius, radius, radius);
    // The cast holds only while the world's broadphase is a btDbvtBroadphase, whose proxies carry
    // a tree leaf.
    const auto* proxy = static_cast<const btDbvtProxy*>(body->object->getBroadphaseHandle());
    // The box test is cheap but too generous. With centre 0 and radius 1, a box collider from 0.9
    // to 2 on each axis overlaps the sphere's box, yet its nearest corner is about 1.56 away, so
    // the exact test turns it down.
    return Intersect(proxy->leaf->volume, btDbvtVolume::FromMM(centre - reach, centre + reach)) &&
           physics_detail::SphereTouches(*body, centre, radius);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, LayerMask mask,
                                                QueryTriggers triggers) const {
    QueryChecks check("OverlapBox");
    if (!check.Point("centre", center) || !check.Extents(halfExtents) ||
        !check.Rotation(orientation) || !check.Mask(mask)) {
        return {};
    }
    const auto box = physics_detail::MakeQueryBox(halfExtents);
    return Colliders(impl_->Overlap(*box, ToBullet(center, orientation.Normalized()),
                                    QueryFilter{mask, triggers}));
}

bool PhysicsWorld::CheckBox(const Vector3& center, const Vector3& halfExtents,
                            const Quaternion& orientation, LayerMask mask,
                            QueryTriggers triggers) const {
    // False covers both an empty space and refused arguments, so a caller that must tell them
    // apart has to check its input.
    return !OverlapBox(center, halfExtents, orientation, mask, triggers).empty();
}

bool PhysicsWorld::CheckCapsule(const Vector3& point1, const Vector3& point2, float radius,
                                LayerMask mask, QueryTriggers triggers) const {
    QueryChecks check("CheckCapsule");
    if (!check.Point("point1", point1) || !check.Point("point2", point2) || !check.Radius(radius) ||
        !check.Mask(mask)) {
        return false;
    }
    btTransform placement;
    const auto capsule = physics_detail::MakeSegmentCapsule(point1, point2, radius, placement);
    return !impl_->Overlap(*capsule, placement, QueryFilter{mask, triggers}).empty();
}

std::vector<Collider*> PhysicsWorld::OverlapBounds(const Bounds& bounds, LayerMask mask,
                                                   QueryTriggers triggers) const {
    QueryChecks check("OverlapBounds");
    if (!check.Point("centre", bounds.Center()) || !check.Extents(bounds.Extents()) ||
        !check.Mask(mask)) {
        return {};
    }
    // The region goes in as two corners with no query shape or rotation, so it stays aligned with
    // the world axes.
    return Colliders(impl_->OverlapAabb(ToBullet(bounds.Min()), ToBullet(bounds.Max()),
                                        QueryFilter{mask, triggers}));
}

}  // namespace engine
