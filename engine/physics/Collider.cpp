/*
 * Ties a collider component to the collision world: enabling adds it, disabling removes it, and an
 * accepted change of shape or trigger state rebuilds it in between. The world and body pointers
 * are null while it is in no world, so the methods that need them test for that first. Queries
 * bring the transforms up to date, then look at this one body.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionWorld.h"
#include "engine/physics/internal/Primitives.h"
#include "engine/physics/internal/QueryChecks.h"

namespace engine {

using physics_detail::FromBullet;
using physics_detail::ToBullet;

Collider::~Collider() = default;

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) {
        physics->Internal().Add(*this);
    }
}

void Collider::OnDisable() {
    // The stored world is used instead of a fresh lookup, so the collider leaves the world it
    // joined even if PhysicsWorld::Of now answers otherwise.
    if (world_ != nullptr) {
        world_->Remove(*this);
    }
}

void Collider::SetTrigger(bool trigger) {
    if (trigger_ != trigger) {
        trigger_ = trigger;
        ShapeChanged();
    }
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) {
        world_->Rebuild(*this);
    }
}

bool Collider::AcceptSize(float value, std::string_view setting, bool zeroAllowed) const {
    // The finite test is needed beside the comparison, because infinity is above 0.
    if (std::isfinite(value) && (value > 0.0f || (zeroAllowed && value == 0.0f))) {
        return true;
    }
    log::Error("Collider of '" + Name() + "': refused " + std::string(setting) + " " +
               std::to_string(value));
    return false;
}

bool Collider::AcceptCenter(const Vector3& center) const {
    if (physics_detail::Finite(center)) {
        return true;
    }
    log::Error("Collider of '" + Name() + "': refused centre " + physics_detail::Text(center));
    return false;
}

Bounds Collider::WorldBounds() const {
    if (body_ == nullptr || !body_->inWorld) {
        return Bounds(transform()->Position(), Vector3::zero);
    }
    // Without this the box would be taken at the pose of the last sync, not where the transform
    // stands now.
    world_->Sync();
    btVector3 min;
    btVector3 max;
    body_->object->getCollisionShape()->getAabb(body_->object->getWorldTransform(), min, max);
    Bounds bounds;
    bounds.SetMinMax(FromBullet(min), FromBullet(max));
    return bounds;
}

Rigidbody* Collider::AttachedRigidbody() const {
    return body_ == nullptr ? nullptr : body_->rigidbody;
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                       float maxDistance) const {
    physics_detail::QueryChecks check("Collider.Raycast");
    Vector3 unit = direction;
    if (!check.Point("origin", origin) || !check.Direction(unit) || !check.Distance(maxDistance) ||
        maxDistance == 0.0f) {
        return false;
    }
    if (body_ == nullptr || !body_->inWorld) {
        log::Error("Collider of '" + Name() + "': ray refused, it is not in a physics world");
        return false;
    }
    world_->Sync();
    const btVector3 from = ToBullet(origin);
    const std::optional<physics_detail::RayEntry> entry =
        physics_detail::RayEnter(*body_, from, ToBullet(origin + unit * maxDistance));
    if (!entry) {
        return false;
    }
    // The fraction counts along the whole ray, so 0.25 of a 20 unit ray is a distance of 5. The
    // hit is written only here, so a miss or a refusal leaves it untouched.
    hit = {const_cast<Collider*>(this), FromBullet(entry->point), FromBullet(entry->normal),
           entry->fraction * maxDistance};
    return true;
}

}  // namespace engine
