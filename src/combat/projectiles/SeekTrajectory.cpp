/*
 * Moves a homing projectile in two phases, first straight ahead at initialSpeed and then steering
 * at seekSpeed, both through the rigidbody. Activate stores the owner, target and damage; Process
 * runs the clocks and picks the phase. A touch and the end of the lifetime both leave through
 * Impact, which pools the projectile and runs the handlers. The clocks are cleared in OnDisable
 * and not in Activate, so a pooled projectile must be disabled between two uses.
 */
#include "combat/projectiles/SeekTrajectory.h"

#include <cmath>

#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectileMath.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

void SeekTrajectory::Describe(engine::Schema<SeekTrajectory>& s) {
    s.Field("affectedLayers", &SeekTrajectory::affectedLayers);
    s.Field("lifetime", &SeekTrajectory::lifetime);
    s.Field("initialSpeed", &SeekTrajectory::initialSpeed);
    s.Field("seekSpeed", &SeekTrajectory::seekSpeed);
    s.Field("rotationSpeed", &SeekTrajectory::rotationSpeed);
    s.Field("forwardDuration", &SeekTrajectory::forwardDuration);
    s.Field("noiseFrequency", &SeekTrajectory::noiseFrequency);
    s.Field("noiseMagnitude", &SeekTrajectory::noiseMagnitude);
}

void SeekTrajectory::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SeekTrajectory::Construct);
}

void SeekTrajectory::Construct(IProjectilePool& projectilePool) {
    projectilePool_ = &projectilePool;
}

void SeekTrajectory::Awake() {
    rigidbody_ = GetComponent<engine::Rigidbody>();
    impactHandlers_.Collect(*gameObject());
}

void SeekTrajectory::Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                              int damage) {
    damage_ = damage;
    owner_ = owner;
    targetTransform_ = targetRequest.transform;
    const engine::Transform* from = owner != nullptr ? owner->GetTransform() : nullptr;
    // With no owner, or an owner without a transform, the projectile keeps the rotation it already
    // has.
    if (from != nullptr) {
        ProjectileMath::LookAlong(*transform(), from->Forward());
    }
}

void SeekTrajectory::Process(float& deltaTime) {
    lifetimeTimelapsed_ += deltaTime;
    // The lifetime also covers the straight phase: with a lifetime of 5 and a forwardDuration of
    // 1, about 4 seconds are left for homing.
    if (lifetime <= lifetimeTimelapsed_) {
        Impact({owner_, nullptr, transform()->Position(), 0});
        return;
    }
    // Tested before the clock advances, so a forwardDuration of 0 homes from the first call on.
    if (timelapsed_ >= forwardDuration) {
        Home(engine::Time::DeltaTime());
        return;
    }
    timelapsed_ += deltaTime;
    if (rigidbody_ != nullptr) {
        rigidbody_->SetVelocity(transform()->Forward() * initialSpeed);
    }
}

void SeekTrajectory::Home(float frameTime) {
    if (rigidbody_ == nullptr) {
        return;
    }
    const engine::Vector3 forward = transform()->Forward();
    if (const engine::Transform* target = targetTransform_.Get(); target != nullptr) {
        // The weave's phase is in radians, so a noiseFrequency of 6.28 gives about one full swing
        // per second, reaching noiseMagnitude to either side.
        noiseTimelapsed_ += frameTime * noiseFrequency;
        const float weave = std::sin(noiseTimelapsed_) * noiseMagnitude;
        const engine::Vector3 toTarget =
            ProjectileMath::Direction(transform()->Position(), target->Position());
        const engine::Vector3 desired = toTarget + transform()->Right() * weave;
        // The cross product is the axis that turns forward towards the desired direction, and it
        // shrinks to zero as the two line up, so the turn eases out by itself.
        rigidbody_->SetAngularVelocity(engine::Vector3::Cross(forward, desired) *
                                       (rotationSpeed * frameTime));
    } else {
        // Stops the last turn; otherwise the body could go on spinning after its target is gone.
        rigidbody_->SetAngularVelocity(engine::Vector3::zero);
    }
    // The velocity follows the current facing and not the target, so the path bends only as fast
    // as the body turns.
    rigidbody_->SetVelocity(forward * seekSpeed);
}

void SeekTrajectory::OnTriggerEnter(engine::Collider& other) {
    if (ProjectileMath::OnLayers(*other.gameObject(), affectedLayers)) {
        Impact({owner_, other.gameObject(), other.transform()->Position(), damage_});
    }
}

void SeekTrajectory::Impact(const HitInfo& hitInfo) {
    // hitInfo is filled in by the caller before the projectile is pooled, so the handlers still
    // get the owner, object and damage of this flight.
    if (projectilePool_ != nullptr) {
        if (auto* projectile = GetComponent<Projectile>()) {
            projectilePool_->PutComponent(projectile);
        }
    }
    impactHandlers_.Run(hitInfo);
}

void SeekTrajectory::OnDisable() {
    // Makes the next use start with a full lifetime and a new straight phase, and without leftover
    // motion.
    timelapsed_ = 0.0F;
    lifetimeTimelapsed_ = 0.0F;
    noiseTimelapsed_ = 0.0F;
    if (rigidbody_ != nullptr) {
        rigidbody_->SetVelocity(engine::Vector3::zero);
        rigidbody_->SetAngularVelocity(engine::Vector3::zero);
    }
}

}  // namespace game
