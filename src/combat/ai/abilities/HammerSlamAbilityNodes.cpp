/*
 * Carries a boss slam through three tasks: a wind-up that aims a ring, a leap that glides the boss
 * onto it, and a landing that sets off the blast. The first two each run a routine that waits for
 * the ring indicator, while their per-frame updates move the ring and the boss. The wind-up writes
 * its target and the ring's last place into shared variables, and the leap reads variables of the
 * same names. Damageability is handed along too: a successful wind-up takes it away, an
 * unsuccessful leap gives it back, and otherwise the landing task does so.
 */
#include "combat/ai/abilities/HammerSlamAbilityNodes.h"

#include <algorithm>

#include "assets/AssetReference.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/ICombat.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/BossAbilityGeometry.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

// An unset or unloaded clip counts as zero seconds, so callers need no null check; the leap's
// glide treats zero as nothing to play and skips its division.
float ClipLength(const engine::ClipTransition& clip) {
    const engine::AnimationClip* asset = clip.clip.Get();
    return asset != nullptr ? asset->length : 0.0F;
}

// The ring closes in on the target by a share of the way each frame.
void Follow(engine::Vector3& ring, DamageZoneIndicator* indicator,
            const engine::Ref<engine::Transform>& target, float speed) {
    // With the target gone the ring stays where it last was.
    if (!target) {
        return;
    }
    // At speed 3 and a frame of 0.02 s the ring covers 6% of the remaining gap. The clamp makes a
    // long frame stop on the target instead of shooting past it.
    ring = engine::Vector3::Lerp(ring, target->Position(),
                                 std::clamp(speed * engine::Time::DeltaTime(), 0.0F, 1.0F));
    // The position advances even with no indicator to draw it, because the boss's landing spot is
    // taken from it.
    if (indicator != nullptr) {
        indicator->transform()->SetPosition(ring);
    }
}

}  // namespace

void PrepareHammerSlamAbilityNode::Describe(engine::Schema<PrepareHammerSlamAbilityNode>& s) {
    s.Base<AbilityNode<HammerSlamEnemyAbilityConfig>>();
    s.Field("indicatorPosition", &PrepareHammerSlamAbilityNode::indicatorPosition);
    s.Field("targetTransform", &PrepareHammerSlamAbilityNode::targetTransform);
}

void PrepareHammerSlamAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PrepareHammerSlamAbilityNode::Construct);
}

// The service is kept as a pointer that stays null until injection, so the routine checks it
// before asking for a ring.
void PrepareHammerSlamAbilityNode::Construct(IIndicatorsService& indicatorsService) {
    indicatorsService_ = &indicatorsService;
}

void PrepareHammerSlamAbilityNode::OnStart() {
    AbilityNode::OnStart();
    indicator_ = nullptr;
    const HammerSlamEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    ICombat* combat = AbilityOwner()->Combat();
    IDamageable* target = combat != nullptr ? combat->Target() : nullptr;
    // Checked before anything is shown or played, so a wind-up without a target fails with no ring
    // or clip left behind.
    if (target == nullptr || target->GetTransform() == nullptr) {
        engine::log::Error("Hammer slam " + config->name + " started without a target");
        ThrowFailure();
        return;
    }
    // Published before the routine starts: the update aims through this variable, not through the
    // combat component, so the wind-up keeps this one target even if combat picks another.
    targetTransform.SetValue(engine::Ref<engine::Transform>(target->GetTransform()));
    engine::Transform& boss = *AbilityOwner()->transform();
    // The ring starts one unit in front of the boss, since a forward vector has length one, and
    // creeps from there.
    ringPosition_ = boss.Position() + boss.Forward();
    routine_ = StartRoutine(WindUp());
}

// Ring first, then clip: playback waits for the indicator request, so the ring's growth and the
// animation begin together. The task's success hangs on that clip completing.
engine::Routine PrepareHammerSlamAbilityNode::WindUp() {
    const HammerSlamEnemyAbilityConfig& config = *Config();
    if (indicatorsService_ != nullptr) {
        auto request = indicatorsService_->DisplayRadiusIndicator(
            AssetReference(config.indicatorPrefab.Key()), ringPosition_, config.indicatorRadius,
            0.0F, ClipLength(config.slamPreparationAnimation), AbilityOwner()->Owner());
        co_yield request;
        // A request that did not complete leaves no indicator, and the wind-up goes on with the
        // bare ring position.
        indicator_ = request.IsCompleted() ? request.Result() : nullptr;
    }
    if (indicator_ != nullptr) {
        // Updates go on while the request is pending and may have moved the ring since its
        // position was passed in, so it is placed anew.
        indicator_->transform()->SetPosition(ringPosition_);
        // Both radii are set to zero at once, then the outer one grows to full size over the
        // configured time. The inner one stays at zero here; the leap is what fills it.
        BossAbilityGeometry::SetInnerRadius(*indicator_, 0.0F, 0.0F);
        BossAbilityGeometry::SetOuterRadius(*indicator_, 0.0F, 0.0F);
        BossAbilityGeometry::SetOuterRadius(*indicator_, config.indicatorRadius,
                                            config.indicatorScaleDuration);
    }
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config.slamPreparationAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
}

TaskStatus PrepareHammerSlamAbilityNode::OnUpdate() {
    const HammerSlamEnemyAbilityConfig* config = Config();
    const engine::Ref<engine::Transform>& target = targetTransform.Value();
    // Once a result has been thrown the status is no longer Running, and both the boss's facing
    // and the ring stop moving.
    if (config != nullptr && AbilityOwner() != nullptr && target &&
        StoredStatus() == TaskStatus::Running) {
        engine::Transform& boss = *AbilityOwner()->transform();
        engine::Vector3 way = target->Position() - boss.Position();
        // Normalised by hand, with a zero vector when boss and target share a spot, which avoids
        // dividing by zero.
        way = way.Magnitude() > 1e-5F ? way / way.Magnitude() : engine::Vector3::zero;
        const engine::Vector3 facing = engine::Vector3::Lerp(
            boss.Forward(), way,
            std::clamp(config->actorRotationSpeed * engine::Time::DeltaTime(), 0.0F, 1.0F));
        // The blend can cancel out: forward (0, 0, 1) against a way of (0, 0, -1) at a share of
        // 0.5 gives zero. Such a vector has no direction, so the boss keeps its facing for that
        // frame.
        if (facing.Magnitude() > 1e-5F) {
            boss.SetForward(facing);
        }
        Follow(ringPosition_, indicator_, target, config->indicatorMovementSpeed);
    }
    return AbilityNode::OnUpdate();
}

void PrepareHammerSlamAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    // Stopped so that a pending ring request cannot resume and start the clip after the task has
    // ended.
    StopRoutine(routine_);
    // Has to come before the indicator pointer is cleared. The drawn ring's place wins, and the
    // computed one stands in when there is none.
    indicatorPosition.SetValue(indicator_ != nullptr ? indicator_->transform()->Position()
                                                     : ringPosition_);
    indicator_ = nullptr;
    // Only a finished wind-up leaves the ground: an aborted one keeps the boss hittable.
    if (Status() == TaskStatus::Success && AbilityOwner() != nullptr) {
        AbilityOwner()->SetDamageable(false);
    }
}

void HammerSlamAbilityNode::Describe(engine::Schema<HammerSlamAbilityNode>& s) {
    s.Base<AbilityNode<HammerSlamEnemyAbilityConfig>>();
    s.Field("indicatorPosition", &HammerSlamAbilityNode::indicatorPosition);
    s.Field("targetTransform", &HammerSlamAbilityNode::targetTransform);
}

void HammerSlamAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HammerSlamAbilityNode::Construct);
}

void HammerSlamAbilityNode::Construct(IIndicatorsService& indicatorsService) {
    indicatorsService_ = &indicatorsService;
}

// One length serves both the boss's glide and the filling of the ring, which keeps the two in
// step.
float HammerSlamAbilityNode::AnimationDuration() const {
    return Config() != nullptr ? ClipLength(Config()->slamFlightAnimation) : 0.0F;
}

void HammerSlamAbilityNode::OnStart() {
    AbilityNode::OnStart();
    // Holds back the update until the routine is done with the ring, so neither aiming time nor
    // flight time runs while the request is pending.
    ringShown_ = false;
    indicator_ = nullptr;
    const HammerSlamEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    actorMovementElapsedTime_ = 0.0F;
    aimingTimeLeft_ = config->aimingDuration;
    // The start is fixed once, because the glide is computed from start to ring each frame rather
    // than added onto the current position.
    actorInitialPosition_ = AbilityOwner()->transform()->Position();
    // Must be read before the routine starts, which shows the ring at this spot.
    ringPosition_ = indicatorPosition.Value();
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config->slamFlightAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
    routine_ = StartRoutine(ShowRing());
}

engine::Routine HammerSlamAbilityNode::ShowRing() {
    const HammerSlamEnemyAbilityConfig& config = *Config();
    if (indicatorsService_ != nullptr) {
        auto request = indicatorsService_->DisplayRadiusIndicator(
            AssetReference(config.indicatorPrefab.Key()), ringPosition_, config.indicatorRadius,
            0.0F, AnimationDuration(), AbilityOwner()->Owner());
        co_yield request;
        indicator_ = request.IsCompleted() ? request.Result() : nullptr;
    }
    // A missing ring template still lets the boss land where the ring would have been.
    ringShown_ = true;
    if (indicator_ != nullptr) {
        indicator_->transform()->SetPosition(ringPosition_);
        // The ring is requested at full size and its inner radius grows from zero to the same
        // value, so it is full when the flight time is up.
        BossAbilityGeometry::SetInnerRadius(*indicator_, 0.0F, 0.0F);
        BossAbilityGeometry::SetInnerRadius(*indicator_, config.indicatorRadius,
                                            AnimationDuration());
    }
}

TaskStatus HammerSlamAbilityNode::OnUpdate() {
    const HammerSlamEnemyAbilityConfig* config = Config();
    if (config != nullptr && AbilityOwner() != nullptr && ringShown_) {
        // The ring moves before the boss does, so this frame's glide already heads for the new
        // spot. Once aiming time is used up the ring stands still and the landing place is
        // settled.
        if (aimingTimeLeft_ > 0.0F) {
            Follow(ringPosition_, indicator_, targetTransform.Value(),
                   config->indicatorMovementSpeed);
        }
        const float duration = AnimationDuration();
        // Also keeps a zero-length clip out of the division below; the boss then stays where it
        // is.
        if (actorMovementElapsedTime_ < duration) {
            actorMovementElapsedTime_ += engine::Time::DeltaTime();
            // With a 0.8 s clip, 0.2 s elapsed puts the boss a quarter of the way from its start
            // to the ring's present place. The last step may run over, say to 0.81 s, and the
            // clamp ends it exactly on the ring.
            AbilityOwner()->transform()->SetPosition(engine::Vector3::Lerp(
                actorInitialPosition_, ringPosition_,
                std::clamp(actorMovementElapsedTime_ / duration, 0.0F, 1.0F)));
        }
        aimingTimeLeft_ -= engine::Time::DeltaTime();
    }
    return AbilityNode::OnUpdate();
}

void HammerSlamAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    StopRoutine(routine_);
    indicator_ = nullptr;
    // After a success the boss stays undamageable, and the landing task takes over giving that
    // back.
    if (Status() != TaskStatus::Success && AbilityOwner() != nullptr) {
        AbilityOwner()->SetDamageable(true);
    }
}

void FinishHammerSlamAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FinishHammerSlamAbilityNode::Construct);
}

void FinishHammerSlamAbilityNode::Construct(IEffectAreaFactory& effectAreaFactory) {
    effectAreaFactory_ = &effectAreaFactory;
}

void FinishHammerSlamAbilityNode::OnStart() {
    AbilityNode::OnStart();
    landed_ = false;
    const HammerSlamEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    IActorStats* stats = AbilityOwner()->Stats();
    // The blast needs the stats to work out its damage; without them it is skipped but the landing
    // clip still plays.
    if (effectAreaFactory_ != nullptr && stats != nullptr) {
        effectAreaFactory_
            ->CreateExplosion(AssetReference(config->explosionPrefab.Key()), config->Radius(),
                              config->LifeTime(), config->KnockbackForce(), AbilityOwner()->Owner(),
                              AbilityOwner()->transform()->Position(),
                              stats->GetDamage(config->explosionDamageMultiplier))
            .Forget();
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->slamEndAnimation);
        handler != nullptr) {
        handler->OnComplete([this] {
            if (AbilityOwner() != nullptr && AbilityOwner()->ActorView() != nullptr) {
                // Set before success is thrown, so that the end of the task knows damageability
                // has already been returned.
                landed_ = true;
                AbilityOwner()->SetDamageable(true);
                ThrowSuccess();
            }
        });
    }
}

void FinishHammerSlamAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    // Covers each way of ending before the clip completed, so an interrupted landing does not
    // leave the boss undamageable.
    if (!landed_ && AbilityOwner() != nullptr) {
        AbilityOwner()->SetDamageable(true);
    }
}

}  // namespace game
