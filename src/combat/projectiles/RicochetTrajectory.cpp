#include "combat/projectiles/RicochetTrajectory.h"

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
        rigidbody_->SetKinematic(false);
    }
    velocity_ = ProjectileMath::Direction(transform()->Position(), targetRequest.position) * speed;
}

void RicochetTrajectory::Process(float&) {
    if (hitsCount_ >= ricochetAmount || rigidbody_ == nullptr) {
        return;
    }
    const engine::Vector3 level{velocity_.x, 0.0F, velocity_.z};
    rigidbody_->SetVelocity(level);
    ProjectileMath::LookAlong(*transform(), level);
}

void RicochetTrajectory::OnCollisionEnter(const engine::Collision& collision) {
    if (hitsCount_ >= ricochetAmount || collision.collider == nullptr ||
        collision.contacts.empty() || collision.collider->gameObject()->Layer() != kRicochetLayer) {
        return;
    }
    const engine::ContactPoint& contact = collision.contacts.front();
    const engine::Vector3 reflected =
        velocity_ - contact.normal * (2.0F * engine::Vector3::Dot(velocity_, contact.normal));
    velocity_ = ProjectileMath::Normalized(reflected) * speed;
    ++hitsCount_;
    if (hitsCount_ >= ricochetAmount) {
        if (rigidbody_ != nullptr) {
            rigidbody_->SetKinematic(true);
        }
        OnDisposed.Raise();
    }
    impactHandlers_.Run({owner_, collision.collider->gameObject(), contact.point, damage_});
}

void RicochetTrajectory::OnTriggerEnter(engine::Collider& other) {
    if (ProjectileMath::OnLayers(*other.gameObject(), affectedLayers)) {
        impactHandlers_.Run({owner_, other.gameObject(), other.transform()->Position(), damage_});
    }
}

}  // namespace game
