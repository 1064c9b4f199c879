/*
 * Runs a three-step shot as behaviour tree tasks: a wind-up, a held aim and the launch. Each task
 * reads the owner's combat target for itself, so no target is handed from one to the next. The
 * first two turn the body after the target they started with; the last waits for a clip event,
 * asks the pool for a projectile and polls that request until it is done.
 */
#include "combat/ai/abilities/SkullAbilityNodes.h"

#include "assets/AssetReference.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/projectiles/IProjectilePool.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/utils/HelperTransforms.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

constexpr float kTurnDegreesPerSecond = 250.0F;

// The kept pointer is only compared until it proves to be the current combat target, so one that
// has been dropped is not dereferenced. A frame of 0.02 s passes 250 * 0.02 = 5 degrees to the
// turn.
void TurnTo(IAbilityOwner& owner, IDamageable* target) {
    if (target != nullptr && AbilityUtils::CombatTarget(owner) == target) {
        Helper::LookAtLerp(*owner.transform(), target->GetTransform()->Position(),
                           engine::Time::DeltaTime() * kTurnDegreesPerSecond);
    }
}

}  // namespace

void SkullPrepareAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkullPrepareAbilityNode::Construct);
}

void SkullPrepareAbilityNode::Construct(IIndicatorsService& indicatorsService,
                                        engine::SoundEventLibrary& sounds) {
    indicatorsService_ = &indicatorsService;
    sounds_ = &sounds;
}

void SkullPrepareAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const SkullEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    target_ = AbilityUtils::CombatTarget(*AbilityOwner());
    if (target_ == nullptr) {
        engine::log::Error("Skull ability " + config->name + " started without a target");
        ThrowFailure();
        return;
    }
    if (indicatorsService_ != nullptr) {
        // The time covers this clip and the aim that SkullAbilityNode holds for `duration`: a 1.2
        // s clip and a duration of 2 give a line of 3.2 s.
        indicatorsService_
            ->DisplayTargetLineIndicator(
                *AbilityOwner()->transform(), *target_->GetTransform(),
                AbilityUtils::ClipLength(config->prepareAnimation) + config->duration)
            .Forget();
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->prepareAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
    AbilitySounds::PlayAt(sounds_, config->prepareSfx, AbilityOwner()->transform()->Position());
}

TaskStatus SkullPrepareAbilityNode::OnUpdate() {
    if (AbilityOwner() != nullptr) {
        TurnTo(*AbilityOwner(), target_);
    }
    return AbilityNode::OnUpdate();
}

void SkullAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    const SkullEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    target_ = AbilityUtils::CombatTarget(*AbilityOwner());
    AbilityOwner()->PlayAnimation(config->loopAnimation);
    StartContinous(config->duration);
}

TaskStatus SkullAbilityNode::OnUpdate() {
    if (Config() != nullptr && AbilityOwner() != nullptr) {
        // OnStart starts the timer even without a target, so the failure has to be returned here,
        // before the base update is reached.
        if (target_ == nullptr) {
            return TaskStatus::Failure;
        }
        TurnTo(*AbilityOwner(), target_);
    }
    return ContinousAbilityNode::OnUpdate();
}

void SkullEndAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkullEndAbilityNode::Construct);
}

void SkullEndAbilityNode::Construct(IProjectilePool& projectilePool,
                                    engine::SoundEventLibrary& sounds) {
    projectilePool_ = &projectilePool;
    sounds_ = &sounds;
}

void SkullEndAbilityNode::OnStart() {
    AbilityNode::OnStart();
    // A request left from an earlier run must not be taken for this run's shot.
    launched_ = false;
    launching_ = {};
    const SkullEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->endAnimation);
        handler != nullptr) {
        handler->OnEvent(SHOOT_SKULL_EVENT, [this] { Shoot(); });
    }
}

void SkullEndAbilityNode::Shoot() {
    const SkullEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    const engine::Transform& body = *AbilityOwner()->transform();
    // The sound comes before the target check, so it plays even when no projectile follows.
    AbilitySounds::PlayAt(sounds_, config->shootSkullSfx, body.Position());
    // The target is read at the moment of the event, so it can differ from the one the wind-up
    // turned after.
    IDamageable* target = AbilityUtils::CombatTarget(*AbilityOwner());
    if (target == nullptr || projectilePool_ == nullptr) {
        ThrowSuccess();
        return;
    }
    IActorStats* stats = AbilityOwner()->Stats();
    // The request is given the target's transform and not a point, since the skull homes. From (0,
    // 0, 0) facing +z it starts at (0, 0, 3); without stats its damage is 0.
    launching_ = projectilePool_->TakeProjectile(
        AssetReference(config->projectileRef.Key()), AbilityOwner()->Owner(),
        body.Position() + body.Forward() * kMuzzleDistance,
        TargetPositionRequest(*target->GetTransform()),
        stats != nullptr ? stats->GetDamage(config->damageMultiplier) : 0);
    launched_ = true;
}

TaskStatus SkullEndAbilityNode::OnUpdate() {
    if (launched_ && launching_.IsDone()) {
        // Cleared first so that one shot reports once. A failed load is logged and still ends in
        // success; the fault is tested before the result, so a faulted task's result is not read.
        launched_ = false;
        if (launching_.IsFaulted() || launching_.Result() == nullptr) {
            engine::log::Error("Skull ability " + (Config() != nullptr ? Config()->name : "") +
                               ": the skull projectile did not load");
        }
        ThrowSuccess();
    }
    return AbilityNode::OnUpdate();
}

}  // namespace game
