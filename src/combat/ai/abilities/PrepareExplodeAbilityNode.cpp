#include "combat/ai/abilities/PrepareExplodeAbilityNode.h"

#include "assets/AssetReference.h"
#include "combat/actors/IAINavigation.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageFacade.h"

namespace game {

void PrepareExplodeAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PrepareExplodeAbilityNode::Construct);
}

void PrepareExplodeAbilityNode::Construct(IIndicatorsService& indicatorsService,
                                          IDamageFacade& damageFacade,
                                          engine::SoundEventLibrary& sounds) {
    indicatorsService_ = &indicatorsService;
    damageFacade_ = &damageFacade;
    sounds_ = &sounds;
}

void PrepareExplodeAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    if (ActorView* view = GetActorView(); view != nullptr) {
        navigation_ = view->Get<IAINavigation>();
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
    if (indicatorsService_ != nullptr) {
        const engine::AnimationClip* clip = config->prepareClip.clip.Get();
        indicator_ = indicatorsService_->DisplayRadiusIndicator(
            AssetReference(config->indicatorPrefab.Key()), position, config->radius,
            clip != nullptr ? clip->length : 0.0F, 0.0F, nullptr);
    }
    AbilitySounds::PlayAt(sounds_, config->prepareSound, position);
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
    if (navigation_ != nullptr) {
        navigation_->SetEnabled(true);
    }
}

}  // namespace game
