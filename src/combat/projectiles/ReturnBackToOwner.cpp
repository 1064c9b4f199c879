/*
 * Waits for the ricochet flight to end, then steers the projectile to its owner frame by frame and
 * gives it back to the pool. Awake links the ricochet's OnDisposed to Return(), which only sets a
 * flag; Process does the moving while that flag is set. The pool must be injected before arrival,
 * or the projectile merely stops where it is.
 */
#include "combat/projectiles/ReturnBackToOwner.h"

#include "combat/projectiles/FloatingWeapon.h"
#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectileMath.h"
#include "combat/projectiles/RicochetTrajectory.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void ReturnBackToOwner::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ReturnBackToOwner::Construct);
}

void ReturnBackToOwner::Awake() {
    projectile_ = GetComponent<Projectile>();
    // The ricochet part is optional: without it only a direct call of Return() starts the flight
    // home.
    if (auto* ricochet = GetComponent<RicochetTrajectory>()) {
        disposed_ = engine::ScopedSubscription(ricochet->OnDisposed, [this] { Return(); });
    }
}

void ReturnBackToOwner::Process(float&) {
    if (!isReturning_ || projectile_ == nullptr) {
        return;
    }
    const engine::Transform* owner = projectile_->OwnerTransform();
    if (owner == nullptr) {
        Pool();
        return;
    }
    const engine::Vector3 target = owner->Position();
    const engine::Vector3 start = transform()->Position();
    transform()->SetPosition(
        engine::Vector3::MoveTowards(start, target, kSpeed * engine::Time::DeltaTime()));
    ProjectileMath::LookAlong(*transform(), target - transform()->Position());
    // The distance is taken from the position before this frame's step. With 0.02 s frames a step
    // is 0.5, so from 1.2 away it moves to 0.7 and is pooled on the next frame.
    if (engine::Vector3::Distance(start, target) < kArrivalDistance) {
        Pool();
        if (auto* weapon = owner->gameObject()->GetComponent<FloatingWeapon>()) {
            weapon->Show();
        }
    }
}

void ReturnBackToOwner::Pool() {
    // Cleared before pooling, so a reused projectile stays put until the next Return().
    isReturning_ = false;
    if (projectilePool_ != nullptr && projectile_ != nullptr) {
        projectilePool_->PutComponent(projectile_);
    }
}

}  // namespace game
