/*
 * Turns an impact into an area effect at the projectile's own position. The trajectory's impact
 * handlers call OnImpact; owner and damage come from the hit, while shape and prefab come from the
 * component's own fields. Creation goes through the injected factory and is not awaited, so
 * OnImpact returns without knowing whether the effect has appeared.
 */
#include "combat/projectiles/SpawnEffectOnImpact.h"

#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"

namespace game {

void SpawnDamageAreaOnImpact::Describe(engine::Schema<SpawnDamageAreaOnImpact>& s) {
    s.Field("damageAreaPrefab", &SpawnDamageAreaOnImpact::damageAreaPrefab);
    s.Field("radius", &SpawnDamageAreaOnImpact::radius);
    s.Field("lifetime", &SpawnDamageAreaOnImpact::lifetime);
}

void SpawnDamageAreaOnImpact::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SpawnDamageAreaOnImpact::Construct);
}

void SpawnDamageAreaOnImpact::OnImpact(HitInfo hitInfo) {
    // Without an injected factory the impact leaves no area. The damage is passed on unchecked, so
    // a hit with damage 0, such as a seeker running out of lifetime, still asks for one.
    if (effectAreaFactory_ != nullptr) {
        effectAreaFactory_
            ->CreateDamageArea(damageAreaPrefab, hitInfo.owner, transform()->Position(), radius,
                               lifetime, kInterval, hitInfo.damage)
            .Forget();
    }
}

void SpawnExplosionOnImpact::Describe(engine::Schema<SpawnExplosionOnImpact>& s) {
    s.Field("explosionPrefab", &SpawnExplosionOnImpact::explosionPrefab);
    s.Field("radius", &SpawnExplosionOnImpact::radius);
    s.Field("lifetime", &SpawnExplosionOnImpact::lifetime);
    s.Field("knockbackForce", &SpawnExplosionOnImpact::knockbackForce);
    s.Field("explodeSound", &SpawnExplosionOnImpact::explodeSound);
}

void SpawnExplosionOnImpact::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SpawnExplosionOnImpact::Construct);
}

void SpawnExplosionOnImpact::Construct(IEffectAreaFactory& effectAreaFactory,
                                       engine::SoundEventLibrary& sounds) {
    effectAreaFactory_ = &effectAreaFactory;
    sounds_ = &sounds;
}

void SpawnExplosionOnImpact::OnImpact(HitInfo hitInfo) {
    // Read once, so the explosion and its sound share the same spot.
    const engine::Vector3 position = transform()->Position();
    if (effectAreaFactory_ != nullptr) {
        effectAreaFactory_
            ->CreateExplosion(explosionPrefab, radius, lifetime, knockbackForce, hitInfo.owner,
                              position, hitInfo.damage)
            .Forget();
    }
    // Stands outside the factory check, so the sound is requested even when no explosion can be
    // created.
    AbilitySounds::PlayAt(sounds_, explodeSound, position);
}

}  // namespace game
