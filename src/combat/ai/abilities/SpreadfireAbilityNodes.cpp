/*
 * Splits a sustained attack over four tasks: a wind-up that turns after the target, a ready clip,
 * the shooting and an end clip. Three of them finish with their clip; the shooting runs for a
 * configured time. It launches no projectiles here: OnUpdate tests at intervals whether the target
 * stands in a cone, applies damage directly and then turns the body. The gun supplies the pivot
 * for that test and is started and stopped with the run.
 */
#include "combat/ai/abilities/SpreadfireAbilityNodes.h"

#include <algorithm>
#include <cmath>

#include "combat/actors/IActorStats.h"
#include "combat/actors/ICombat.h"
#include "combat/actors/MachineGun.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/BossAbilityGeometry.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/utils/HelperTransforms.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

constexpr float kTurnDegreesPerSecond = 250.0F;

// A clip with no asset counts as 0 s, which only shortens the indicator's time.
float ClipLength(const engine::ClipTransition& clip) {
    const engine::AnimationClip* asset = clip.clip.Get();
    return asset != nullptr ? asset->length : 0.0F;
}

// The target kept at the start while the combat part still holds it: it drops one whose
// object is gone, and the kept pointer is then not touched.
IDamageable* Kept(IAbilityOwner& owner, IDamageable* kept) {
    ICombat* combat = owner.Combat();
    return kept != nullptr && combat != nullptr && combat->Target() == kept &&
                   kept->GetTransform() != nullptr
               ? kept
               : nullptr;
}

// A target without a transform counts as none, so OnStart can dereference the transform after one
// null check.
IDamageable* CombatTarget(IAbilityOwner& owner) {
    ICombat* combat = owner.Combat();
    IDamageable* target = combat != nullptr ? combat->Target() : nullptr;
    return target != nullptr && target->GetTransform() != nullptr ? target : nullptr;
}

}  // namespace

void SpreadfirePrepareAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SpreadfirePrepareAbilityNode::Construct);
}

void SpreadfirePrepareAbilityNode::Construct(IIndicatorsService& indicatorsService) {
    indicatorsService_ = &indicatorsService;
}

void SpreadfirePrepareAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const SpreadfireEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    target_ = CombatTarget(*AbilityOwner());
    if (target_ == nullptr) {
        engine::log::Error("Spreadfire " + config->name + " started without a target");
        ThrowFailure();
        return;
    }
    // The line spans this clip and the one SpreadfireReadyAbilityNode plays: 0.8 s and 0.4 s give
    // 1.2 s.
    if (indicatorsService_ != nullptr) {
        indicatorsService_
            ->DisplayTargetLineIndicator(
                *AbilityOwner()->transform(), *target_->GetTransform(),
                ClipLength(config->prepareAnimation) + ClipLength(config->readyAnimation))
            .Forget();
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->prepareAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
}

TaskStatus SpreadfirePrepareAbilityNode::OnUpdate() {
    // Turning stops once the combat part holds another target or none; the wind-up itself goes on
    // until its clip completes.
    if (AbilityOwner() != nullptr && Kept(*AbilityOwner(), target_) != nullptr) {
        Helper::LookAtLerp(*AbilityOwner()->transform(), target_->GetTransform()->Position(),
                           kTurnDegreesPerSecond * engine::Time::DeltaTime());
    }
    return AbilityNode::OnUpdate();
}

void SpreadfirePrepareAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    target_ = nullptr;
}

void SpreadfireReadyAbilityNode::OnStart() {
    AbilityNode::OnStart();
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(Config()->readyAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
}

void SpreadfireEndAbilityNode::OnStart() {
    AbilityNode::OnStart();
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(Config()->endAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
}

void SpreadfireAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SpreadfireAbilityNode::Construct);
}

void SpreadfireAbilityNode::Construct(IDamageFacade& damageFacade) {
    damageFacade_ = &damageFacade;
}

void SpreadfireAbilityNode::OnAwake() {
    ContinousAbilityNode::OnAwake();
    ActorView* view = GetActorView();
    // The gun is optional: without it the hit test measures from the owner's transform.
    machineGun_ = view != nullptr ? view->Get<MachineGun>() : nullptr;
}

void SpreadfireAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    timelapsed_ = 0.0F;
    const SpreadfireEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // A missing target is no failure here, unlike in the wind-up: OnUpdate answers it with
    // success.
    target_ = CombatTarget(*AbilityOwner());
    AbilityOwner()->PlayAnimation(config->shootAnimation);
    if (machineGun_ != nullptr) {
        machineGun_->Shoot();
    }
    // bulletPerSecond is used as the seconds between tests, not as a rate. At 0 or below the
    // elapsed time reaches it on every frame. OnStart does not reset the flag, so a node warns
    // once over all its runs.
    if (config->bulletPerSecond <= 0.0F && !warnedInterval_) {
        warnedInterval_ = true;
        engine::log::Warning("Spreadfire " + config->name +
                             " has no positive interval between hit tests: one test a frame");
    }
    StartContinous(config->shootDuration);
}

TaskStatus SpreadfireAbilityNode::OnUpdate() {
    const SpreadfireEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return TaskStatus::Failure;
    }
    if (target_ == nullptr) {
        return TaskStatus::Success;
    }
    timelapsed_ += engine::Time::DeltaTime();
    const bool kept = Kept(*AbilityOwner(), target_) != nullptr;
    // The remainder is dropped, so an interval rounds up to whole frames: 0.2 s at 0.03 s a frame
    // is tested every 7 frames, or 0.21 s.
    if (timelapsed_ >= config->bulletPerSecond) {
        timelapsed_ = 0.0F;
        if (kept) {
            HitTest();
        }
    }
    // The turn comes after the hit test, so the test uses the facing from before this frame's
    // turn. A target lost midway does not end the run: the duration goes on without hits or
    // turning.
    if (kept) {
        TurnToTarget();
    }
    return ContinousAbilityNode::OnUpdate();
}

void SpreadfireAbilityNode::HitTest() {
    const SpreadfireEnemyAbilityConfig& config = *Config();
    engine::Transform* target = target_->GetTransform();
    engine::Transform* pivot = machineGun_ != nullptr && machineGun_->GetPivot() != nullptr
                                   ? machineGun_->GetPivot()
                                   : AbilityOwner()->transform();
    if (target == nullptr || damageFacade_ == nullptr) {
        return;
    }
    const float angle = std::min(std::abs(BossAbilityGeometry::FlatAngle(
                                     pivot->Forward(), pivot->Position(), target->Position())),
                                 360.0F);
    // The cone is half the spread to each side: a spreadAngle of 60 hits at 29 degrees and misses
    // at exactly 30. The distance limit is inclusive, so a target exactly at `distance` is hit.
    if (angle >= config.spreadAngle * 0.5F ||
        BossAbilityGeometry::FlatDistance(pivot->Position(), target->Position()) >
            config.distance) {
        return;
    }
    IActorStats* stats = AbilityOwner()->Stats();
    damageFacade_->ApplyDamage(DamageArgs(
        stats != nullptr ? stats->GetDamage(config.damageMultiplier) : 0, AbilityOwner()->Owner(),
        target_, config.knockback, 0.0F, AbilityOwner()->transform()->Position(), nullptr,
        DamageType::Bullet, false, DamageSoundType::SpreadFireDamage));
}

void SpreadfireAbilityNode::TurnToTarget() {
    const SpreadfireEnemyAbilityConfig& config = *Config();
    engine::Transform& self = *AbilityOwner()->transform();
    const engine::Vector3 targetPosition = target_->GetTransform()->Position();
    engine::Vector3 way = targetPosition - self.Position();
    const engine::Vector3 forward = self.Forward();
    // A zero-length vector has no angle, so a target at the enemy's own position counts as
    // straight ahead.
    const float angle = way.Magnitude() > 1e-5F && forward.Magnitude() > 1e-5F
                            ? engine::Vector3::Angle(forward, way / way.Magnitude())
                            : 0.0F;
    // A target 90 degrees off reads the curve at 90 / 180 = 0.5. The outer clamp keeps the speed
    // between the two configured ones: with reachRotationSpeed 40, rotationSpeed 200 and a curve
    // value of 0.25 it is 40 + 160 * 0.25 = 80 a second.
    const float blend = std::clamp(
        config.rotationCurve.Evaluate(std::clamp(angle / 180.0F, 0.0F, 1.0F)), 0.0F, 1.0F);
    const float speed =
        config.reachRotationSpeed + (config.rotationSpeed - config.reachRotationSpeed) * blend;
    Helper::LookAtLerp(self, targetPosition, speed * engine::Time::DeltaTime());
}

void SpreadfireAbilityNode::OnEnd() {
    ContinousAbilityNode::OnEnd();
    // Stopped here and not on success, so an aborted run does not leave the gun shooting.
    if (machineGun_ != nullptr) {
        machineGun_->Stop();
    }
    target_ = nullptr;
}

}  // namespace game
