/*
 * Drives a projectile at constant speed between walls and reports what it touches to the impact
 * handlers. Activate sets the flight velocity and zeroes the hit count, Process writes that
 * velocity to the rigidbody each time it runs, and both physics callbacks feed Bounce, which
 * mirrors it. The hit count is the shared switch: once it reaches ricochetAmount, Process and
 * Bounce do nothing until the next Activate.
 */
#include "combat/projectiles/RicochetTrajectory.h"

#include <cmath>

#include "combat/projectiles/ProjectileMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void RicochetTrajectory::Describe(engine::Schema<RicochetTrajectory>& s) {
    s.Field("affectedLayers", &RicochetTrajectory::affectedLayers);
    s.Field("ricochetAmount", &RicochetTrajectory::ricochetAmount);
    s.Field("speed", &RicochetTrajectory::speed);
}

void RicochetTrajectory::Awake() {
    rigidbody_ = GetComponent<engine::Rigidbody>();
    impactHandlers_.Collect(*gameObject());
}

void RicochetTrajectory::Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                                  int damage) {
    damage_ = damage;
    owner_ = owner;
    hitsCount_ = 0;
    if (rigidbody_ != nullptr) {
        // Undoes the kinematic state that the last bounce of an earlier flight left on the body.
        rigidbody_->SetKinematic(false);
    }
    velocity_ = ProjectileMath::Direction(transform()->Position(), targetRequest.position) * speed;
}

void RicochetTrajectory::Process(float&) {
    if (hitsCount_ >= ricochetAmount || rigidbody_ == nullptr) {
        return;
    }
    // The vertical part is dropped, not turned into level speed: a velocity of (6, -8, 0) flies at
    // 6, not 10.
    const engine::Vector3 level{velocity_.x, 0.0F, velocity_.z};
    rigidbody_->SetVelocity(level);
    ProjectileMath::LookAlong(*transform(), level);
}

void RicochetTrajectory::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider == nullptr || collision.contacts.empty()) {
        return;
    }
    const engine::ContactPoint& contact = collision.contacts.front();
    Bounce(*collision.collider, contact.normal, contact.point);
}

// A projectile whose collider is a trigger (so that it passes the player and hurts it on the way)
// touches walls without a contact: the wall's face it came through gives the normal.
void RicochetTrajectory::OnTriggerEnter(engine::Collider& other) {
    // Bounce runs the handlers itself, so the return below keeps a wall that is also on an
    // affected layer from counting as two impacts. After the last bounce a wall falls through to
    // the layer test like anything else.
    if (hitsCount_ < ricochetAmount && other.gameObject()->Layer() == kRicochetLayer &&
        !other.IsTrigger()) {
        const engine::Vector3 at = transform()->Position();
        Bounce(other, FaceNormal(other.WorldBounds(), at), other.WorldBounds().ClosestPoint(at));
        return;
    }
    if (ProjectileMath::OnLayers(*other.gameObject(), affectedLayers)) {
        impactHandlers_.Run({owner_, other.gameObject(), other.transform()->Position(), damage_});
    }
}

void RicochetTrajectory::Bounce(engine::Collider& wall, const engine::Vector3& normal,
                                const engine::Vector3& point) {
    if (hitsCount_ >= ricochetAmount || wall.gameObject()->Layer() != kRicochetLayer) {
        return;
    }
    // Mirrors the part of the velocity along the normal. For (3, 0, 4) against a normal of (-1, 0,
    // 0) the dot product is -3, and the result is (-3, 0, 4). The normal must have length 1 for
    // this to hold.
    const engine::Vector3 reflected =
        velocity_ - normal * (2.0F * engine::Vector3::Dot(velocity_, normal));
    velocity_ = ProjectileMath::Normalized(reflected) * speed;
    ++hitsCount_;
    // The count only grows during a flight and Bounce rejects calls past the limit, so OnDisposed
    // is raised at most once per Activate. Its subscribers run before the impact handlers of that
    // same last contact.
    if (hitsCount_ >= ricochetAmount) {
        if (rigidbody_ != nullptr) {
            rigidbody_->SetKinematic(true);
        }
        OnDisposed.Raise();
    }
    impactHandlers_.Run({owner_, wall.gameObject(), point, damage_});
}

// The level normal of the box side nearest to the point, facing it.
engine::Vector3 RicochetTrajectory::FaceNormal(const engine::Bounds& box,
                                               const engine::Vector3& point) {
    const engine::Vector3 offset = point - box.Center();
    // How far the point lies beyond each pair of sides, negative when within them. For extents of
    // 5 by 1 and an offset of (3, 0, 1.2) these are -2 and 0.2, so the z side wins and the normal
    // is (0, 0, 1). A tie goes to x.
    const float outX = std::abs(offset.x) - box.Extents().x;
    const float outZ = std::abs(offset.z) - box.Extents().z;
    if (outX >= outZ) {
        return {offset.x < 0.0F ? -1.0F : 1.0F, 0.0F, 0.0F};
    }
    return {0.0F, 0.0F, offset.z < 0.0F ? -1.0F : 1.0F};
}

}  // namespace game
