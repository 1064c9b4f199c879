#include "combat/ai/abilities/PrepareExplodeAbilityNode.h"

#include <memory>

#include "assets/AssetReference.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorSkin.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageFacade.h"

namespace game {

void PrepareExplodeAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PrepareExplodeAbilityNode::Construct);
}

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
        view->TryGet(skin_);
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
    const engine::Vector3 position = AbilityOwner()->transform()->Position();
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->prepareClip);
        handler != nullptr) {
        handler->OnComplete([this] { SelfDestruct(); });
    }
    const engine::AnimationClip* clip = config->prepareClip.clip.Get();
    const float prepareTime = clip != nullptr ? clip->length : 0.0F;
    if (indicatorsService_ != nullptr) {
        indicator_ = indicatorsService_->DisplayRadiusIndicator(
            AssetReference(config->indicatorPrefab.Key()), position, config->radius, prepareTime,
            0.0F, nullptr);
    }
    if (effects_ != nullptr && !config->prepareVFX.Empty()) {
        effects_->PlayPooled(config->prepareVFX.Key(), position, nullptr);
    }
    AbilitySounds::PlayAt(sounds_, config->prepareSound, position);
    EnableGlow(config->glowCurve, prepareTime);
}

void PrepareExplodeAbilityNode::EnableGlow(const AnimationArgs& curve, float duration) {
    glow_.clear();
    if (skin_ == nullptr) {
        return;
    }
    IActorSkin* skin = skin_;
    for (engine::SkinnedMeshRenderer* renderer : skin->Renderers()) {
        auto glow = std::make_shared<float>(kGlowFrom);
        engine::Tween tween = engine::TweenManager::Current().To<float>(
            [glow] { return *glow; },
            [glow, skin,
             target = engine::Ref<engine::SkinnedMeshRenderer>(renderer)](const float& value) {
                *glow = value;
                engine::SkinnedMeshRenderer* shown = target.Get();
                if (shown == nullptr) {
                    return;
                }
                engine::MaterialPropertyBlock& block = skin->PropertyBlock();
                shown->GetPropertyBlock(block);
                block.SetFloat(GLOW_PROPERTY, value);
                shown->SetPropertyBlock(block);
            },
            kGlowTo, duration);
        // A curve without keys would hold the glow at its start: it then rises evenly.
        if (curve.curve.Length() > 0) {
            tween.SetEase(curve.curve);
        } else {
            tween.SetEase(engine::Ease::Linear);
        }
        glow_.push_back(tween);
    }
}

void PrepareExplodeAbilityNode::SelfDestruct() {
    const ExplodeEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    IDamageable* self = AbilityOwner()->Owner();
    IActorHealth* health = AbilityOwner()->Health();
    if (damageFacade_ != nullptr && health != nullptr) {
        damageFacade_->ApplyDamage(DamageArgs(health->MaxHealth(), self, self, 0.0F, 0.0F,
                                              engine::Vector3::zero, nullptr, DamageType::Explosive,
                                              false, DamageSoundType::ExplosiveDamage));
    }
    AbilitySounds::PlayAt(sounds_, config->explodeSound, AbilityOwner()->transform()->Position());
    if (indicator_.IsCompleted() && indicator_.Result() != nullptr) {
        indicator_.Result()->Hide();
    }
    ThrowSuccess();
}

void PrepareExplodeAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    indicator_ = {};
    // A preparation cut short stops glowing up a body the pool may hand out again.
    for (engine::Tween& tween : glow_) {
        tween.Kill();
    }
    glow_.clear();
    if (navigation_ != nullptr) {
        navigation_->SetEnabled(true);
    }
}

}  // namespace game
