#pragma once

#include "assets/AssetReference.h"
#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/IProjectileTrajectory.h"
#include "combat/projectiles/ImpactHandlers.h"
#include "engine/audio/SoundEvent.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/audiofx/IPooledParticleEffect.h"
#include "foundation/frame/IUpdatable.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class IEffectAreaFactory;
class IIndicatorsService;

// Lobs the projectile to the target point, then bounces it in random directions, each bounce
// weaker by the decrease, until the bounce number is reached; where it rests a zone fills for
// 2 s and then it impacts. Pooled on the way it stops and impacts nothing.
class BounceTrajectory final : public ActorComponent,
                               public IProjectileTrajectory,
                               public IUpdatable {
public:
    static constexpr float kRestTime = 2.0F;

    AssetReference indicatorRef;
    // A pooled copy plays at every landing that bounces on.
    engine::Ref<IPooledParticleEffect> bounceEffect;
    engine::SoundEvent bounceSound;
    float jumpPower = 1.0F;
    float speed = 1.0F;
    float radius = 1.0F;
    float bounceNumber = 1.0F;
    float bounceTime = 0.5F;
    float initialBouncePower = 1.0F;
    float powerDecreasePerBounce = 0.0F;  // percent per bounce

    static void Describe(engine::Schema<BounceTrajectory>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The effect-area factory is taken with the others but not used.
    void Construct(IEffectAreaFactory& effectAreaFactory, IIndicatorsService& indicatorsService,
                   engine::SoundEventLibrary& sounds);

    void Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                  int damage) override;
    void Tick() override;

    int BounceCount() const { return bounceCount_; }
    bool Resting() const { return resting_; }
    // The strength of the bounce after `completed` ones, in 0..1.
    float Strength(int completed) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void KillTweens();
    void Bounce();
    void BounceEnd();
    void Turn(float power, float time);
    engine::Vector3 RandomHeading() const;
    engine::Routine Rest(HitInfo hitInfo);

    int bounceCount_ = 0;
    bool resting_ = false;
    int damage_ = 0;
    IDamageable* owner_ = nullptr;
    engine::Vector3 velocity_;
    engine::Vector3 previousPosition_;
    engine::Tween jump_;
    engine::Tween turn_;
    ImpactHandlers impactHandlers_;
    IIndicatorsService* indicatorsService_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
