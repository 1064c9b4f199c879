/*
 * Splits a shockwave into three tasks: a charge, a release that creates the damage area, and a
 * recovery. They share no fields, but the charge and the recovery act on the same body: the first
 * makes it kinematic and the last makes it dynamic again, so the recovery has to follow the
 * charge. Those two succeed when their clips complete, while the release is timed by its base
 * class once the request for the area has settled.
 */
#include "combat/ai/abilities/ShockwaveAbilityNodes.h"

#include "assets/AssetReference.h"
#include "combat/actors/IActorSkin.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/ai/abilities/SkinGlow.h"
#include "combat/effects/DamageArea.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"

namespace game {
namespace {

// A missing view or skin gives an empty reference, which the callers hand to the glow without a
// test of their own.
engine::Ref<IActorSkin> SkinOf(ActorView* view) {
    IActorSkin* skin = nullptr;
    if (view != nullptr) {
        view->TryGet(skin);
    }
    return skin;
}

// Null when there is no view or no such component, so callers test the result before use.
engine::Rigidbody* BodyOf(ActorView* view) {
    return view != nullptr ? view->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace

// The base class takes its own dependencies first; the instantiator then calls Construct with the
// ones this node adds.
void PrepareShockwaveAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PrepareShockwaveAbilityNode::Construct);
}

void PrepareShockwaveAbilityNode::Construct(IIndicatorsService& indicatorsService,
                                            engine::SoundEventLibrary& sounds) {
    indicatorsService_ = &indicatorsService;
    sounds_ = &sounds;
}

void PrepareShockwaveAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    skin_ = SkinOf(GetActorView());
    rigidbody_ = BodyOf(GetActorView());
}

void PrepareShockwaveAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const ShockwaveEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    const engine::Vector3 position = AbilityOwner()->transform()->Position();
    AbilitySounds::PlayAt(sounds_, config->chargeSound, position);
    if (rigidbody_ != nullptr) {
        // Forces and collisions do not move a kinematic body, so the enemy cannot be pushed out of
        // the circle drawn at its position. It stays kinematic after this task, until
        // ShockwaveEndAbilityNode releases it.
        rigidbody_->SetKinematic(true);
    }
    // One length drives both the telegraph and the glow, so they peak as the clip ends. With a 1.2
    // s clip and a duration of 3, the indicator gets 1.2 s to grow and 3 s to stay.
    const float chargeTime = AbilityUtils::ClipLength(config->prepareAnimation);
    if (indicatorsService_ != nullptr) {
        // The task is let go because this node never uses the indicator again; its lifetime is set
        // by the two times passed in.
        indicatorsService_
            ->DisplayRadiusIndicator(AssetReference(config->indicatorPrefab.Key()), position,
                                     config->radius, chargeTime, config->duration,
                                     AbilityOwner()->Owner())
            .Forget();
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->prepareAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
    glow_ = SkinGlow::Start(skin_, config->prepGlowCurve, chargeTime);
}

void ShockwaveAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShockwaveAbilityNode::Construct);
}

void ShockwaveAbilityNode::Construct(IEffectAreaFactory& effectAreaFactory,
                                     engine::SoundEventLibrary& sounds) {
    effectAreaFactory_ = &effectAreaFactory;
    sounds_ = &sounds;
}

void ShockwaveAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // The handle is kept so that OnEnd can stop the routine while it is still waiting for the
    // area.
    routine_ = StartRoutine(Release());
}

// Written as a routine because the area is created asynchronously: the clip and sound start at
// once, and the timer only after the wait.
engine::Routine ShockwaveAbilityNode::Release() {
    const ShockwaveEnemyAbilityConfig& config = *Config();
    AbilityOwner()->PlayAnimation(config.prepareLoopAnimation);
    const engine::Vector3 position = AbilityOwner()->transform()->Position();
    AbilitySounds::PlayAt(sounds_, config.releaseSound, position);
    IActorStats* stats = AbilityOwner()->Stats();
    if (effectAreaFactory_ != nullptr) {
        auto area = effectAreaFactory_->CreateDamageArea(
            AssetReference(config.damageAreaPrefab.Key()), AbilityOwner()->Owner(), position,
            config.radius, config.duration, config.interval,
            stats != nullptr ? stats->GetDamage(config.damageMultiplier) : 0);
        // Suspends until the area's task settles. If the routine is stopped here, the timer below
        // is not started.
        co_yield area;
        // The result is read only from a completed task. Otherwise effect_ is null and the timer
        // still starts, so the task ends in its usual time.
        effect_ = area.IsCompleted() ? area.Result() : nullptr;
    }
    // Counted from after the wait: if the area takes 0.2 s to appear and the duration is 3, the
    // task lasts about 3.2 s.
    StartContinous(config.duration);
}

void ShockwaveAbilityNode::OnEnd() {
    ContinousAbilityNode::OnEnd();
    // A routine left waiting could resume later and start the timer for a task that is already
    // over.
    StopRoutine(routine_);
}

void ShockwaveEndAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    // Looked up again here, since the charge node's references are private to it.
    skin_ = SkinOf(GetActorView());
    rigidbody_ = BodyOf(GetActorView());
}

void ShockwaveEndAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const ShockwaveEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (rigidbody_ != nullptr) {
        // Undoes the charge's change before the end clip plays, so the body answers to physics
        // again during the recovery.
        rigidbody_->SetKinematic(false);
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->endAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
    // Uses its own curve and the end clip's length, so this glow runs as long as the clip that
    // decides success.
    glow_ = SkinGlow::Start(skin_, config->endGlowCurve,
                            AbilityUtils::ClipLength(config->endAnimation));
}

}  // namespace game
