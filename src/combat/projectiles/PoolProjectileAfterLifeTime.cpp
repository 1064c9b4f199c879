/*
 * Counts the time since a projectile's launch and puts it back into the pool when that runs out.
 * Projectile::Activate raises the event that restarts the count, Process adds up the steps, and
 * Pool ends the flight, at once or after the listed particles have died.
 */
#include "combat/projectiles/PoolProjectileAfterLifeTime.h"

#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "engine/di/Instantiator.h"

namespace game {

void PoolProjectileAfterLifeTime::Describe(engine::Schema<PoolProjectileAfterLifeTime>& s) {
    s.Field("lifeTime", &PoolProjectileAfterLifeTime::lifeTime);
    s.Field("particleSystems", &PoolProjectileAfterLifeTime::particleSystems);
}

void PoolProjectileAfterLifeTime::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PoolProjectileAfterLifeTime::Construct);
}

void PoolProjectileAfterLifeTime::Awake() {
    projectile_ = GetComponent<Projectile>();
    if (projectile_ != nullptr) {
        // Every flight gets the whole life time, however the last one ended.
        launched_ = engine::ScopedSubscription(projectile_->OnActivated, [this](IDamageable*) {
            timer_ = 0.0F;
            fading_ = false;
        });
    }
}

void PoolProjectileAfterLifeTime::Process(float& deltaTime) {
    timer_ += deltaTime;
    // With a lifeTime of 1 and steps of 0.4 the sum goes 0.4, 0.8, 1.2, so the third step gets
    // past this.
    if (timer_ < lifeTime) {
        return;
    }
    if (particleSystems.empty()) {
        Pool();
        return;
    }
    // Emission is stopped once per flight. The timer stays past the limit, so later steps come
    // here again to look at the particles.
    if (!fading_) {
        fading_ = true;
        for (const auto& system : particleSystems) {
            if (engine::ParticleSystem* particles = system.Get()) {
                particles->Stop(true, engine::ParticleStopBehavior::StopEmitting);
            }
        }
    }
    if (!AnyParticlesAlive()) {
        Pool();
    }
}

// Missing systems count as dead, so a list of nothing else pools in the same step.
bool PoolProjectileAfterLifeTime::AnyParticlesAlive() const {
    for (const auto& system : particleSystems) {
        if (const engine::ParticleSystem* particles = system.Get();
            particles != nullptr && particles->IsAlive(true)) {
            return true;
        }
    }
    return false;
}

void PoolProjectileAfterLifeTime::Pool() {
    timer_ = 0.0F;
    fading_ = false;
    if (projectilePool_ != nullptr && projectile_ != nullptr) {
        projectilePool_->PutComponent(projectile_);
    }
}

}  // namespace game
