/*
 * Launches a projectile: stores the request, resets the colliders part, starts the trajectory and
 * only then tells the listeners.
 */
#include "combat/projectiles/Projectile.h"

#include "combat/projectiles/DelayedDisableColliders.h"
#include "combat/projectiles/IProjectileTrajectory.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

void Projectile::Awake() {
    trajectory_ = gameObject()->GetComponent<IProjectileTrajectory>();
    lookedUp_ = true;
}

// owner_ can outlive its object, so ownerPart_ is asked first; an owner that is no Component also
// gives null.
engine::Transform* Projectile::OwnerTransform() const {
    return ownerPart_.Get() != nullptr ? owner_->GetTransform() : nullptr;
}

void Projectile::Activate(IDamageable* owner, TargetPositionRequest targetRequest, int damage) {
    // A launch may come before Awake has run, so the trajectory is looked up here if needed.
    if (!lookedUp_) {
        Awake();
    }
    owner_ = owner;
    ownerPart_ = dynamic_cast<engine::Component*>(owner);
    target_ = std::move(targetRequest);
    damage_ = damage;
    if (auto* colliders = gameObject()->GetComponent<DelayedDisableColliders>()) {
        colliders->Reset();
    }
    if (trajectory_ != nullptr) {
        trajectory_->Activate(owner, target_, damage);
    }
    OnActivated.Raise(owner);
}

}  // namespace game
