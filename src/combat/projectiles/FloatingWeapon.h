#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/IImpactHandler.h"
#include "engine/animation/ClipTransition.h"
#include "engine/audio/SoundEvent.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/audiofx/IPooledParticleEffect.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class SoundEventLibrary;
class Transform;
}  // namespace engine

namespace game {

// The weapon in the ricochet enemy's hand: hidden while it flies as a projectile, shown
// again with a punch of its scale when the projectile is back.
class FloatingWeapon final : public ActorComponent {
public:
    static constexpr float kPunch = 0.3F;
    static constexpr float kPunchDuration = 0.31F;

    engine::Ref<engine::GameObject> visual;
    engine::SoundEvent onReleaseSound;
    engine::SoundEvent onReturnSound;

    static void Describe(engine::Schema<FloatingWeapon>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::SoundEventLibrary& sounds) { sounds_ = &sounds; }

    void Show();
    void Hide();

private:
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// The thrown weapon: it spins while it flies and plays its hit effect, clip and sound at each
// impact on the affected layers.
class FloatingAttachment final : public ActorComponent, public IImpactHandler {
public:
    static constexpr float kSpinPeriod = 0.5F;

    engine::Ref<IPooledParticleEffect> effect;
    engine::LayerMask affectedLayers = 0;
    engine::Ref<engine::Transform> floatProjectile;
    engine::ClipTransition accelerateAnimatin;
    engine::ClipTransition hitAnimation;
    engine::SoundEvent onImpactSound;

    static void Describe(engine::Schema<FloatingAttachment>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::SoundEventLibrary& sounds) { sounds_ = &sounds; }

    void OnImpact(HitInfo hitInfo) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayFlight();

    engine::AnimationPlayer* animationPlayer_ = nullptr;
    engine::Tween spin_;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
