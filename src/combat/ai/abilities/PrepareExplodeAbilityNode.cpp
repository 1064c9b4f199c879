/*
 * Winds an enemy up for its explosion and then makes it kill itself through the damage facade.
 * OnStart stops navigation, starts the prepare clip and gives the indicator and the glow that
 * clip's length, so they keep pace with it. The clip's completion calls SelfDestruct, which deals
 * the damage and reports success. OnEnd takes back the glow, the effect and the navigation change,
 * whether or not the explosion came.
 */
#include "combat/ai/abilities/PrepareExplodeAbilityNode.h"

#include <memory>

#include "assets/AssetReference.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorSkin.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/ai/abilities/SkinGlow.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageFacade.h"

namespace game {
void PrepareExplodeAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PrepareExplodeAbilityNode::Construct);
}

// Only addresses are stored, so all four services must outlive the node; users test each pointer
// before calling through it.
void PrepareExplodeAbilityNode::Construct(IIndicatorsService& indicatorsService,
                                          IDamageFacade& damageFacade,
                                          engine::SoundEventLibrary& sounds,
                                          IPooledEffects& effects) {
    indicatorsService_ = &indicatorsService;
    damageFacade_ = &damageFacade;
    sounds_ = &sounds;
    effects_ = &effects;
}

void PrepareExplodeAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    if (ActorView* view = GetActorView(); view != nullptr) {
        navigation_ = view->Get<IAINavigation>();
        // Starts as null so that a view without a skin leaves skin_ empty, a case ResetGlow checks
        // for.
        IActorSkin* skin = nullptr;
        view->TryGet(skin);
        skin_ = skin;
    }
}

void PrepareExplodeAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const ExplodeEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (navigation_ != nullptr) {
        navigation_->SetEnabled(false);
    }
    // Read once, so the indicator, the effect and the sound all start from the same spot.
    const engine::Vector3 position = AbilityOwner()->transform()->Position();
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->prepareClip);
        handler != nullptr) {
        handler->OnComplete([this] { SelfDestruct(); });
    }
    const engine::AnimationClip* clip = config->prepareClip.clip.Get();
    // With no clip the length is 0, and the indicator and the glow are both given a zero duration.
    const float prepareTime = clip != nullptr ? clip->length : 0.0F;
    if (indicatorsService_ != nullptr) {
        indicator_ = indicatorsService_->DisplayRadiusIndicator(
            AssetReference(config->indicatorPrefab.Key()), position, config->radius, prepareTime,
            0.0F, nullptr);
    }
    if (effects_ != nullptr && !config->prepareVFX.Empty()) {
        prepareVfx_ = effects_->PlayPooled(config->prepareVFX.Key(), position, nullptr);
    }
    AbilitySounds::PlayAt(sounds_, config->prepareSound, position);
    EnableGlow(config->glowCurve, prepareTime);
}

void PrepareExplodeAbilityNode::EnableGlow(const AnimationArgs& curve, float duration) {
    // The tweens are kept so that OnEnd can kill them if the task stops before they finish.
    glow_ = SkinGlow::Start(skin_, curve, duration);
}

void PrepareExplodeAbilityNode::ResetGlow() {
    if (IActorSkin* skin = skin_.Get(); skin != nullptr) {
        SkinGlow::Show(*skin, kGlowFrom);
    }
}

// Called from the clip's completion and not from the task's own update, so the config and owner
// are tested again here.
void PrepareExplodeAbilityNode::SelfDestruct() {
    const ExplodeEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    IDamageable* self = AbilityOwner()->Owner();
    IActorHealth* health = AbilityOwner()->Health();
    if (damageFacade_ != nullptr && health != nullptr) {
        // The amount is the maximum health, not what is left: an enemy at 40 of 100 is still hit
        // for 100. The enemy itself is passed in both actor slots.
        damageFacade_->ApplyDamage(DamageArgs(health->MaxHealth(), self, self, 0.0F, 0.0F,
                                              engine::Vector3::zero, nullptr, DamageType::Explosive,
                                              false, DamageSoundType::ExplosiveDamage));
    }
    AbilitySounds::PlayAt(sounds_, config->explodeSound, AbilityOwner()->transform()->Position());
    // The clip may end while the indicator is still being made; the result is read only once it
    // exists. This has to come before the task ends, because OnEnd empties indicator_.
    if (indicator_.IsCompleted() && indicator_.Result() != nullptr) {
        indicator_.Result()->Hide();
    }
    ThrowSuccess();
}

void PrepareExplodeAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    indicator_ = {};
    // Cut short or blown up, the body may be handed out again by the pool.
    for (engine::Tween& tween : glow_) {
        // The tweens must die before ResetGlow runs, or one still in progress could write its next
        // value over the reset one.
        tween.Kill();
    }
    glow_.clear();
    ResetGlow();
    if (prepareVfx_ != nullptr) {
        // Resetting the pointer only gives up this reference; Stop is what asks the effect to end.
        // The empty pointer then keeps a later OnEnd from stopping it twice.
        prepareVfx_->Stop();
        prepareVfx_.reset();
    }
    if (navigation_ != nullptr) {
        // Pairs with the disable in OnStart; without it the body would stay unable to navigate
        // after the task.
        navigation_->SetEnabled(true);
    }
}

}  // namespace game
