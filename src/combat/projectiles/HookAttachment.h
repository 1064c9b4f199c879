#pragma once

#include <functional>

#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/HitInfo.h"
#include "combat/projectiles/IImpactHandler.h"
#include "engine/audio/SoundEvent.h"
#include "engine/core/Event.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/IPooledParticleEffect.h"
#include "foundation/states/IProcessable.h"

namespace engine {
class Collider;
class LineRenderer;
class Rigidbody;
class SoundEventLibrary;
}  // namespace engine

namespace game {

class HookWeapon;
class IDamageFacade;
class IDamageable;
class IProjectilePool;
class Projectile;

// The flying hook: a rope from the owner's hand, a light hit on the player (a quarter of the
// launch damage, stars, the hook settling 1 above the player), stopped at its first hit on
// the affected layers and then pulled in with its catch or reeled back from a wall.
class HookAttachment final : public ActorComponent, public IProcessable, public IImpactHandler {
public:
    static constexpr int kPlayerLayer = 8;
    static constexpr float kPlayerHitShare = 0.25F;
    static constexpr float kPlayerHitKnockback = 0.3F;
    static constexpr float kSettleHeight = 1.0F;
    static constexpr float kFailPullDuration = 0.1F;

    engine::LayerMask affectedLayers = 0;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<IPooledParticleEffect> hitEffect;
    engine::Ref<IPooledParticleEffect> wallPullEffect;
    engine::Ref<IPooledParticleEffect> wallPullCrackEffect;
    engine::Ref<IPooledParticleEffect> starsEffect;
    engine::SoundEvent crackSound;
    engine::SoundEvent pullSound;
    engine::SoundEvent impactSound;
    engine::SoundEvent flySound;
    engine::SoundEvent activateSound;

    static void Describe(engine::Schema<HookAttachment>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool, IDamageFacade& damageFacade,
                   engine::SoundEventLibrary& sounds);

    void Process(float& deltaTime) override;
    void OnImpact(HitInfo hitInfo) override;
    void TargetPull(float duration);
    void FailPull(std::function<void()> onComplete);

    // The player's share of a launch damage, to the nearest integer with ties to even.
    static int PlayerHitDamage(int damage);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnActivated(IDamageable* owner);
    engine::Vector3 PivotPosition() const;
    void Pool();
    void StopFlySound();

    Projectile* projectile_ = nullptr;
    HookWeapon* hookWeapon_ = nullptr;
    engine::Rigidbody* rigidbody_ = nullptr;
    engine::Collider* sphereCollider_ = nullptr;
    engine::Vector3 startPosition_;
    IDamageable* owner_ = nullptr;
    HitInfo hitInfo_;
    IProjectilePool* projectilePool_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
    engine::ScopedSubscription activated_;
};

}  // namespace game
