/*
 * Behaviour-tree actions with which an enemy picks a combat target, notices it and recoils from a
 * blow. OnAwake caches the actor's parts, and the ticks cope with a part that is null. The scanner
 * writes the target into ICombat and the two notify nodes read it from there, so an enemy not yet
 * notified can succeed in them only once a target has been set. KnockbackNode works differently:
 * its start launches a timed routine that clears the flag on Knockback, and its tick just watches
 * that flag.
 */
#include "combat/ai/TargetActions.h"

#include <cmath>

#include "combat/actors/CombatHelper.h"
#include "combat/actors/ICombat.h"
#include "combat/actors/Knockback.h"
#include "combat/ai/TreeActor.h"
#include "config/records/ActorConfigs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IAlertService.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {
// A target without a transform counts as no target, so callers can read its position without a
// further test.
IDamageable* TargetOf(const ICombat* combat) {
    IDamageable* target = combat != nullptr ? combat->Target() : nullptr;
    return target != nullptr && target->GetTransform() != nullptr ? target : nullptr;
}
}  // namespace

void NotifyNode::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NotifyNode::Construct);
}

void NotifyNode::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
}

TaskStatus NotifyNode::OnUpdate() {
    if (combat_ == nullptr) {
        return TaskStatus::Failure;
    }
    // Tested before the target, so an enemy already notified succeeds even when its target has
    // gone, and raises no second alert.
    if (combat_->IsNotified()) {
        return TaskStatus::Success;
    }
    IDamageable* target = TargetOf(combat_);
    if (target == nullptr) {
        return TaskStatus::Failure;
    }
    combat_->Notify(target);
    if (alertService_ != nullptr) {
        alertService_->Alert(*target, transform()->Position(), kAlertRange);
    }
    return TaskStatus::Success;
}

void EncounterNotifyNode::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
}

TaskStatus EncounterNotifyNode::OnUpdate() {
    IDamageable* target = TargetOf(combat_);
    // Only the height difference counts, however far off the target is: with the enemy at y = 2, a
    // target at y = 3 still passes and one at y = 3.5 fails. IsNotified is not consulted, so each
    // passing tick calls Notify again.
    if (target == nullptr || std::fabs(target->GetTransform()->Position().y -
                                       transform()->Position().y) > kHeightThreshold) {
        return TaskStatus::Failure;
    }
    combat_->Notify(target);
    return TaskStatus::Success;
}

void TargetScannerNode::OnAwake() {
    ActorView* view = ActorViewOf(*this);
    if (view == nullptr) {
        return;
    }
    actorHealth_ = view->Get<IActorHealth>();
    combat_ = view->Get<ICombat>();
    config_ = view->GetConfig<AggressiveCharacterConfig>();
}

// Needs combat_ and actorHealth_ to be set, which OnUpdate checks first. A null result, also for a
// disabled actor or a missing configuration, makes OnUpdate drop the target it holds.
IDamageable* TargetScannerNode::TryGetTargetInRange() const {
    if (!combat_->ActorEnabled() || config_ == nullptr) {
        return nullptr;
    }
    IDamageable* found = CombatHelper::GetFirstTargetInRangeByTeam(
        gameObject()->GetWorld(), actorHealth_, transform()->Position(), config_->aggroRange,
        teams.Value());
    if (found == nullptr) {
        return nullptr;
    }
    combat_->SetTarget(found);
    return combat_->Target();
}

TaskStatus TargetScannerNode::OnUpdate() {
    if (actorHealth_ == nullptr || combat_ == nullptr || !actorHealth_->Alive()) {
        return TaskStatus::Failure;
    }
    if (IDamageable* target = TryGetTargetInRange()) {
        combat_->SetTarget(target);
    } else if (combat_->Target() != nullptr) {
        // Reached only when a target was held, so an enemy with nobody near does not call
        // SetTarget on every tick.
        combat_->SetTarget(nullptr);
    }
    return TaskStatus::Running;
}

void KnockbackNode::OnAwake() {
    ActorView* view = ActorViewOf(*this);
    if (view == nullptr) {
        return;
    }
    actorAnimation_ = view->Get<IActorAnimation>();
    knockback_ = view->Get<Knockback>();
    health_ = view->Get<IActorHealth>();
}

void KnockbackNode::OnStart() {
    if (!coroutine_.Empty()) {
        return;
    }
    engine::Transform& self = *transform();
    if (health_ != nullptr) {
        engine::Vector3 origin = health_->LastDamageArgs().damageOrigin;
        // Levels the origin with the enemy so that it turns without tilting: an enemy at (0, 1, 0)
        // hit from (3, 4, 0) faces along (3, 0, 0).
        origin.y = self.Position().y;
        // A blow from straight above or below leaves a zero vector, which has no direction, so the
        // facing is kept.
        if ((origin - self.Position()).SqrMagnitude() > 0.0F) {
            self.SetForward(origin - self.Position());
        }
    }
    const engine::ClipTransition& clip = knockbackAnimation.Value();
    if (actorAnimation_ != nullptr && clip.clip.Get() != nullptr) {
        actorAnimation_->PlayAnimation(clip);
    }
    // Without a clip the wait is zero seconds, but the flag is still cleared through the same
    // routine.
    const float length = clip.clip.Get() != nullptr ? clip.clip.Get()->length : 0.0F;
    coroutine_ = StartRoutine(ClearAfter(length));
}

engine::Routine KnockbackNode::ClearAfter(float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    if (knockback_ != nullptr) {
        knockback_->SetIsKnocked(false);
    }
    // OnStart plays again only when this handle is empty, so it is reset once the wait is over.
    coroutine_ = {};
}

TaskStatus KnockbackNode::OnUpdate() {
    return knockback_ != nullptr && knockback_->IsKnocked() ? TaskStatus::Running
                                                            : TaskStatus::Success;
}

}  // namespace game
