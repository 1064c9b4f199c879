/*
 * Declares two impact handlers that can sit on a projectile beside its trajectory, one for a
 * lasting area and one for a single blast. Their public fields are filled through the schema and
 * their services arrive through Construct; OnImpact then combines both with the data of the hit.
 * They hold no state of a particular flight, so nothing has to be reset between impacts.
 */
#pragma once

#include "assets/AssetReference.h"
#include "combat/actors/ActorComponent.h"
#include "combat/effects/IExplosionConfig.h"
#include "combat/projectiles/IImpactHandler.h"
#include "engine/audio/SoundEvent.h"
#include "engine/schema/Schema.h"

namespace engine {
// Forward declarations are enough here because the header only keeps pointers and references; the
// source file includes the full types.
class SoundEventLibrary;
}  // namespace engine

namespace game {

class IEffectAreaFactory;

// Leaves a lingering damage area where the projectile is, with the impact's damage.
class SpawnDamageAreaOnImpact final : public ActorComponent, public IImpactHandler {
public:
    static constexpr float kInterval = 0.5F;  // seconds between the area's hits

    AssetReference damageAreaPrefab;
    float radius = 1.0F;
    float lifetime = 1.0F;

    static void Describe(engine::Schema<SpawnDamageAreaOnImpact>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Stores the address only, so the factory must outlive this component.
    void Construct(IEffectAreaFactory& effectAreaFactory) {
        effectAreaFactory_ = &effectAreaFactory;
    }

    void OnImpact(HitInfo hitInfo) override;

private:
    // Null until Construct has run; OnImpact checks for that.
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
};

// Blows up where the projectile is, with the impact's damage and this part's shape.
class SpawnExplosionOnImpact final : public ActorComponent,
                                     public IImpactHandler,
                                     public IExplosionConfig {
public:
    AssetReference explosionPrefab;
    float radius = 1.0F;
    float lifetime = 1.0F;
    float knockbackForce = 0.0F;
    engine::SoundEvent explodeSound;

    static void Describe(engine::Schema<SpawnExplosionOnImpact>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEffectAreaFactory& effectAreaFactory, engine::SoundEventLibrary& sounds);

    void OnImpact(HitInfo hitInfo) override;

    // These getters return the same fields that OnImpact hands to the factory, so a reader of
    // IExplosionConfig and the real blast agree on the numbers.
    float Radius() const override { return radius; }
    float LifeTime() const override { return lifetime; }
    float KnockbackForce() const override { return knockbackForce; }

private:
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
    // Not owned, and handed to AbilitySounds::PlayAt as it is, even while null.
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
