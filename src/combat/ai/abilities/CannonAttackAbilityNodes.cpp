/*
 * Runs the cannon attack as three nodes: a dash to the target, a timed aim and the shot. The dash
 * stores the combat target's transform in its shared variable, and the aim and the shot read
 * theirs, so the tree has to bind all three to one variable. Frame updates advance the aim's clock
 * and keep the arc on the boss's facing, while fixed updates turn the boss. Animation callbacks
 * start the dash loop, the aiming and the final success; they run later than the code that set
 * them, so they check the owner again.
 */
#include "combat/ai/abilities/CannonAttackAbilityNodes.h"

#include <algorithm>

#include "assets/AssetReference.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/ICombat.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/BossAbilityGeometry.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IBossShotVfx.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/utils/HelperTransforms.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

// A clip without an asset counts as 0 seconds, which leaves the aim with its charge time alone.
float ClipLength(const engine::ClipTransition& clip) {
    const engine::AnimationClip* asset = clip.clip.Get();
    return asset != nullptr ? asset->length : 0.0F;
}

// A target without a transform counts as no target, so callers may use the transform of a non-null
// result unchecked.
IDamageable* CombatTarget(IAbilityOwner& owner) {
    ICombat* combat = owner.Combat();
    IDamageable* target = combat != nullptr ? combat->Target() : nullptr;
    return target != nullptr && target->GetTransform() != nullptr ? target : nullptr;
}

}  // namespace

void PrepareCannonAttackAbilityNode::OnStart() {
    AbilityNode::OnStart();
    dashStartDelayTimer_ = 0.0F;
    const CannonAttackEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    IDamageable* target = CombatTarget(*AbilityOwner());
    if (target == nullptr) {
        engine::log::Error("Cannon attack " + config->name + " started without a target");
        ThrowFailure();
        return;
    }
    // Stored once at the start: the dash follows this transform as it moves, but does not switch
    // if the combat target changes.
    targetTransform.SetValue(engine::Ref<engine::Transform>(target->GetTransform()));
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config->cannonAttackDashPreparationAnimation);
        handler != nullptr) {
        handler->OnComplete([this] {
            if (Config() != nullptr && AbilityOwner() != nullptr) {
                AbilityOwner()->PlayAnimation(Config()->cannonAttackDashLoopAnimation);
            }
        });
    }
}

TaskStatus PrepareCannonAttackAbilityNode::OnUpdate() {
    const CannonAttackEnemyAbilityConfig* config = Config();
    const engine::Ref<engine::Transform>& target = targetTransform.Value();
    // Once a status other than Running is stored, as after success, the boss is not moved any
    // more.
    if (config == nullptr || AbilityOwner() == nullptr || StoredStatus() != TaskStatus::Running) {
        return AbilityNode::OnUpdate();
    }
    // The comparison includes equality, so even a delay of 0 spends one update here. With a delay
    // of 0.5 and frames of 0.2 the timer reaches 0.6 on the third update and the boss moves on the
    // fourth.
    if (dashStartDelayTimer_ <= config->dashStartDelay) {
        dashStartDelayTimer_ += engine::Time::DeltaTime();
        return AbilityNode::OnUpdate();
    }
    if (!target) {
        return AbilityNode::OnUpdate();
    }
    engine::Transform& boss = *AbilityOwner()->transform();
    const engine::Vector3 goal = target->Position();
    // Tested before the step, so a step that brings the boss into range is noticed on the next
    // update, which then does not move it.
    if (engine::Vector3::Distance(boss.Position(), goal) < config->dashDistanceToPlayer) {
        ThrowSuccess();
        return AbilityNode::OnUpdate();
    }
    boss.SetPosition(engine::Vector3::MoveTowards(
        boss.Position(), goal, config->dashMovementSpeed * engine::Time::DeltaTime()));
    Helper::LookAtLerp(boss, goal, config->dashRotationSpeed * engine::Time::DeltaTime());
    return AbilityNode::OnUpdate();
}

void CannonAttackAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CannonAttackAbilityNode::Construct);
}

void CannonAttackAbilityNode::Construct(IIndicatorsService& indicatorsService) {
    indicatorsService_ = &indicatorsService;
}

void CannonAttackAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    // The node can start again, so the flag, the clock and the arc of an earlier run are cleared
    // before the new clip plays.
    isAttackPreparationDone_ = false;
    rotationElapsedTime_ = 0.0F;
    indicator_ = {};
    const CannonAttackEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config->cannonAttackPreparationAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { StartAiming(); });
    }
    // The time counts from now, not from the end of the clip: a clip of 1.2 s and a charge of 2 s
    // give 3.2 s, of which the last 2 are for aiming.
    StartContinous(ClipLength(config->cannonAttackPreparationAnimation) +
                   config->cannonAttackChargeTime);
}

// Called when the preparation clip completes. Setting the flag is what lets the clock run and the
// boss turn.
void CannonAttackAbilityNode::StartAiming() {
    const CannonAttackEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    AbilityOwner()->PlayAnimation(config->cannonAttackAimingLoopAnimation);
    if (indicatorsService_ != nullptr) {
        indicator_ = indicatorsService_->DisplayArcIndicator(
            AssetReference(config->indicatorPrefab.Key()), *AbilityOwner()->transform(),
            config->cannonAttackChargeTime);
    }
    isAttackPreparationDone_ = true;
}

TaskStatus CannonAttackAbilityNode::OnUpdate() {
    if (AbilityOwner() != nullptr) {
        // The arc arrives through a task, so it may come some frames after the request; until
        // then, or if the result is null, there is nothing to turn.
        if (DamageArcIndicator* arc = indicator_.IsCompleted() ? indicator_.Result() : nullptr) {
            arc->transform()->SetForward(AbilityOwner()->transform()->Forward());
        }
        if (isAttackPreparationDone_) {
            rotationElapsedTime_ += engine::Time::DeltaTime();
        }
    }
    return ContinousAbilityNode::OnUpdate();
}

void CannonAttackAbilityNode::OnFixedUpdate() {
    const CannonAttackEnemyAbilityConfig* config = Config();
    const engine::Ref<engine::Transform>& target = targetTransform.Value();
    // The elapsed time check also keeps a charge time of 0 away from the division below.
    if (config == nullptr || AbilityOwner() == nullptr || !target || !isAttackPreparationDone_ ||
        rotationElapsedTime_ >= config->cannonAttackChargeTime) {
        return;
    }
    engine::Transform& boss = *AbilityOwner()->transform();
    // The curve is read at the share of the charge time that has passed: 0.5 s of 2 s reads it at
    // 0.25.
    const float f = config->cannonAttackRotationCurve.Evaluate(
        std::clamp(rotationElapsedTime_ / config->cannonAttackChargeTime, 0.0F, 1.0F));
    engine::Vector3 way = target->Position() - boss.Position();
    // A boss standing on the target's position gets a zero way instead of a division by zero.
    way = way.Magnitude() > 1e-5F ? way / way.Magnitude() : engine::Vector3::zero;
    const float remaining =
        engine::Quaternion::Angle(engine::Quaternion::LookRotation(way), boss.Rotation());
    // The step is held between 0 and the angle left, so a negative curve value cannot turn the
    // boss away. A curve value of 0.5, a multiplier of 120 and a fixed step of 0.02 s give 1.2, or
    // 0.8 if only 0.8 is left.
    const float step =
        std::clamp(f * config->cannonAttackRotationSpeedMultiplier * engine::Time::FixedDeltaTime(),
                   0.0F, remaining);
    Helper::LookAtLerp(boss, target->Position(), step);
}

void CannonAttackAbilityNode::OnEnd() {
    // The aiming loop keeps playing into the shot.
    isAttackPreparationDone_ = false;
    rotationElapsedTime_ = 0.0F;
    // Lets go of the arc's task only; how long the arc is shown was passed to the service with the
    // request.
    indicator_ = {};
}

void FinishCannonAttackAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FinishCannonAttackAbilityNode::Construct);
}

void FinishCannonAttackAbilityNode::Construct(IDamageFacade& damageFacade, IBossShotVfx& shotVfx) {
    damageFacade_ = &damageFacade;
    shotVfx_ = &shotVfx;
}

void FinishCannonAttackAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const CannonAttackEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (shotVfx_ != nullptr) {
        const engine::Transform& boss = *AbilityOwner()->transform();
        shotVfx_->PlayCannonShot(boss.Position(), boss.Forward());
    }
    // The hit needs both: the combat target takes the damage, while the shared transform supplies
    // the position that is measured.
    IDamageable* target = CombatTarget(*AbilityOwner());
    if (target != nullptr && targetTransform.Value()) {
        Hit(*target, *targetTransform.Value());
    }
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config->cannonAttackAnimation);
        handler != nullptr) {
        handler->OnComplete([this] {
            // Success is thrown only while the owner still has its view.
            if (AbilityOwner() != nullptr && AbilityOwner()->ActorView() != nullptr) {
                ThrowSuccess();
            }
        });
    }
}

// Relies on the caller for a non-null config and owner, which it uses unchecked.
void FinishCannonAttackAbilityNode::Hit(IDamageable& target,
                                        const engine::Transform& targetTransform) {
    const CannonAttackEnemyAbilityConfig& config = *Config();
    const engine::Transform& boss = *AbilityOwner()->transform();
    // With an area angle of 60 a target at 29.9 degrees is hit and one at 30 is missed, while a
    // target exactly at the reach is still hit. One on the boss's own spot measures 0 degrees and
    // so lies inside the cone.
    if (BossAbilityGeometry::FlatAngle(boss.Forward(), boss.Position(),
                                       targetTransform.Position()) >=
            config.damageAreaAngle * 0.5F ||
        BossAbilityGeometry::FlatDistance(boss.Position(), targetTransform.Position()) >
            config.damageAreaDistance ||
        damageFacade_ == nullptr) {
        return;
    }
    IActorStats* stats = AbilityOwner()->Stats();
    // Without stats the hit is still applied, with a damage of 0.
    damageFacade_->ApplyDamage(
        DamageArgs(stats != nullptr ? stats->GetDamage(config.damageMultiplier) : 0,
                   AbilityOwner()->Owner(), &target, config.knockBackForce, 0.0F, boss.Position(),
                   nullptr, DamageType::Explosive, false, DamageSoundType::SpreadFireDamage));
}

}  // namespace game
