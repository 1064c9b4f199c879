/*
 * Carries out one melee attack per run. OnStart holds the walking, then StartAttack picks a clip,
 * times the run by its length and hooks the clip's event; the damage falls later, when that event
 * calls OnAttack. OnEnd gives the walking back however the run ended. OnAwake must have fetched
 * the parts before the first start, or the hold has no effect.
 */
#include "combat/ai/abilities/AttackAbilityNode.h"

#include <span>

#include "combat/actors/CombatHelper.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/utils/CollectionHelpers.h"

namespace game {

void AttackAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AttackAbilityNode::Construct);
}

void AttackAbilityNode::Construct(IDamageFacade& damageFacade, engine::SoundEventLibrary& sounds) {
    damageFacade_ = &damageFacade;
    sounds_ = &sounds;
}

void AttackAbilityNode::OnAwake() {
    ContinousAbilityNode::OnAwake();
    if (ActorView* view = GetActorView(); view != nullptr) {
        movement_.Fetch(*view);
        stats_ = view->Get<IActorStats>();
    }
}

void AttackAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    // Comes before StartAttack, so a run that fails there has been held too; the release in OnEnd
    // matches it.
    movement_.Hold();
    StartAttack();
}

void AttackAbilityNode::StartAttack() {
    const AttackEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;  // the base fails the run
    }
    if (config->attackAnimations.empty()) {
        engine::log::Error("Attack ability " + config->name + " has no attack clips");
        ThrowFailure();
        return;
    }
    // attackIndex_ is a member that outlives the run, which is how the next run gets the next
    // clip. The empty list is turned away above because there would be no clip to refer to.
    const engine::ClipTransition& clip = Extensions::Next(
        std::span<const engine::ClipTransition>(config->attackAnimations), attackIndex_);
    const engine::AnimationClip* asset = clip.clip.Get();
    // A clip whose asset is missing counts as zero seconds long.
    StartContinous(asset != nullptr ? asset->length : 0.0F);
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(clip); handler != nullptr) {
        // Without a handler no event arrives, and the run passes without damage.
        handler->OnEvent(ATTACK_EVENT, [this] { OnAttack(); });
    }
}

void AttackAbilityNode::OnAttack() {
    ActorView* view = GetActorView();
    const AttackEnemyAbilityConfig* config = Config();
    // Checked again because the event comes later than the start that first checked the
    // configuration.
    if (view == nullptr || config == nullptr) {
        return;
    }
    const engine::Vector3 position = view->transform()->Position();
    // The reach is the upper bound of the range alone: with (1, 3) the search goes out to 3, and
    // the 1 plays no part.
    const auto targets =
        CombatHelper::GetTargetsInFOV(*view, config->Range().y, config->FieldOfView());
    for (IDamageable* target : targets) {
        if (damageFacade_ == nullptr || stats_ == nullptr) {
            // Leaves the loop, not the method, so the sound below still plays.
            break;
        }
        damageFacade_->ApplyDamage(DamageArgs(stats_->GetDamage(config->damageMultiplier),
                                              AbilityOwner()->Owner(), target,
                                              config->knockbackForce, 0.0F, position, nullptr,
                                              DamageType::Bullet, false, config->damageSoundType));
    }
    // Once per swing, however many targets were hit, and also when there were none.
    AbilitySounds::PlayAt(sounds_, config->attackSound, position);
}

void AttackAbilityNode::OnEnd() {
    ContinousAbilityNode::OnEnd();
    movement_.Release();
}

}  // namespace game
