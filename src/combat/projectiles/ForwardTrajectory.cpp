/*
 * Launches a projectile at a fixed speed and turns physics callbacks into impacts. Awake caches
 * the body and gathers the object's impact handlers. Activate must come before the first contact,
 * because it stores the owner and damage that are handed to the handlers with each hit.
 */
#include "combat/projectiles/ForwardTrajectory.h"

#include "combat/projectiles/ProjectileMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

void ForwardTrajectory::Describe(engine::Schema<ForwardTrajectory>& s) {
    s.Field("affectedLayers", &ForwardTrajectory::affectedLayers);
    s.Field("speed", &ForwardTrajectory::speed);
}

void ForwardTrajectory::Awake() {
    rigidbody_ = GetComponent<engine::Rigidbody>();
    impactHandlers_.Collect(*gameObject());
}

void ForwardTrajectory::Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                                 int damage) {
    damage_ = damage;
    owner_ = owner;
    // From the owner, not from the muzzle: shots beside the owner fly parallel.
    const engine::Transform* from = owner != nullptr ? owner->GetTransform() : nullptr;
    const engine::Vector3 origin = from != nullptr ? from->Position() : transform()->Position();
    // With the owner at the origin, the target at (0, 0, 10) and a speed of 8, the velocity is (0,
    // 0, 8) even if the muzzle is at x 1.
    velocity_ = ProjectileMath::Direction(origin, targetRequest.position) * speed;
    ProjectileMath::LookAlong(*transform(), velocity_);
    if (rigidbody_ != nullptr) {
        // A kinematic body does not move by its velocity, and a handler such as HookAttachment may
        // have left it kinematic after an earlier flight.
        rigidbody_->SetKinematic(false);
        rigidbody_->SetVelocity(velocity_);
    }
}

void ForwardTrajectory::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider == nullptr || collision.contacts.empty() ||
        !ProjectileMath::OnLayers(*collision.collider->gameObject(), affectedLayers)) {
        return;
    }
    Impact(*collision.collider->gameObject(), collision.contacts.front().point);
}

void ForwardTrajectory::OnTriggerEnter(engine::Collider& other) {
    if (ProjectileMath::OnLayers(*other.gameObject(), affectedLayers)) {
        // A trigger entry brings no contact points, so the other collider's position stands in.
        Impact(*other.gameObject(), other.transform()->Position());
    }
}

void ForwardTrajectory::Impact(engine::GameObject& hit, const engine::Vector3& at) const {
    impactHandlers_.Run({owner_, &hit, at, damage_});
}

}  // namespace game
