/*
 * Runs one attack whose length is a clip and whose effect is an event inside that clip. OnStart
 * stops navigation, draws the clip, starts the timer with its length and subscribes Smash; OnEnd
 * gives movement back. The timer and the event are independent, so a clip without the event still
 * runs its time, with no explosion.
 */
#include "combat/ai/abilities/SmashAbilityNode.h"

#include "assets/AssetReference.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilityMovement.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"

namespace game {

void SmashAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SmashAbilityNode::Construct);
}

void SmashAbilityNode::Construct(IEffectAreaFactory& effectAreaFactory,
                                 engine::SoundEventLibrary& sounds) {
    effectAreaFactory_ = &effectAreaFactory;
    sounds_ = &sounds;
}

void SmashAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    const SmashEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAINavigation* navigation = AbilityOwner()->Navigation()) {
        navigation->SetEnabled(false);
    }
    // The list must hold a clip before the draw below, which indexes it.
    if (config->attackAnimations.empty()) {
        engine::log::Error("Smash ability " + config->name + " has no smash clips");
        ThrowFailure();
        return;
    }
    // The draw relies on an excluded upper bound: three clips give Range(0, 3), and the index must
    // be 0, 1 or 2. The timer and the animation both use this one draw.
    const engine::ClipTransition& clip = config->attackAnimations[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(config->attackAnimations.size())))];
    StartContinous(AbilityUtils::ClipLength(clip));
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(clip); handler != nullptr) {
        handler->OnEvent(SMASH_EVENT, [this] { Smash(); });
    }
}

void SmashAbilityNode::Smash() {
    const SmashEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr || AbilityOwner()->ActorView() == nullptr) {
        return;
    }
    const engine::Transform& body = *AbilityOwner()->transform();
    IActorStats* stats = AbilityOwner()->Stats();
    // Without stats there is no damage figure and no explosion, yet the sound below still plays. A
    // body at (2, 0, 5) facing +z puts the blast at (2, 0, 6).
    if (effectAreaFactory_ != nullptr && stats != nullptr) {
        effectAreaFactory_
            ->CreateExplosion(AssetReference(config->explosionPrefab.Key()), config->Radius(),
                              config->LifeTime(), config->KnockbackForce(), AbilityOwner()->Owner(),
                              body.Position() + body.Forward(),
                              stats->GetDamage(config->damageMultiplier))
            .Forget();
    }
    AbilitySounds::PlayAt(sounds_, config->smashSound, body.Position());
}

void SmashAbilityNode::OnEnd() {
    ContinousAbilityNode::OnEnd();
    // The counterpart of the navigation switched off in OnStart.
    if (ActorView* view = GetActorView(); view != nullptr) {
        AbilityMovement::ReleaseFrom(*view);
    }
}

}  // namespace game
