/*
 * Applies single changes to an enemy from its behaviour tree: speed, combat clip, damageability,
 * navigation, a one-off animation or a stun. Most nodes look up their parts in OnAwake and act in
 * OnStart, and skip the change when a part is missing. When the tree binds isRunning of the two
 * running nodes to one variable, SetRunMovementNode must start first for SetCombatSpeedNode to
 * pick the running speed.
 */
#include "combat/ai/StateActions.h"

#include "combat/actors/ActorStunnable.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorLocomotion.h"
#include "combat/actors/IActorMovement.h"
#include "combat/ai/TreeActor.h"
#include "config/records/EnemyConfigs.h"
#include "engine/core/Log.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

using engine::behaviour::TaskStatus;

void SetCombatSpeedNode::OnAwake() {
    ActorView* view = ActorViewOf(*this);
    config_ = view != nullptr ? view->GetConfig<EnemyConfig2>() : nullptr;
    actorMovement_ = view != nullptr ? view->Get<IActorMovement>() : nullptr;
}

void SetCombatSpeedNode::OnStart() {
    if (config_ == nullptr || actorMovement_ == nullptr) {
        return;
    }
    // The flag is read only at start; a later change has no effect until the node starts again.
    actorMovement_->SetSpeed(isRunning.Value() ? config_->runningSpeed
                                               : config_->combatSpeedMultiplier);
}

void SetRunMovementNode::OnAwake() {
    ActorView* view = ActorViewOf(*this);
    config_ = view != nullptr ? view->GetConfig<EnemyConfig2>() : nullptr;
    locomotion_ = view != nullptr ? view->Get<IAggresiveLocomotion>() : nullptr;
}

void SetRunMovementNode::OnStart() {
    // Set before the checks, so the enemy counts as running even when the clip cannot be replaced.
    isRunning.SetValue(true);
    if (config_ == nullptr || locomotion_ == nullptr) {
        return;
    }
    const engine::LinearMixerTransition* combat = locomotion_->CombatMovementTransition();
    // Index 1 is read from the running inputs and replaced in the combat cycle, so both need at
    // least two entries. With two running inputs but one combat input, the error is logged and the
    // cycle stays as it was.
    if (config_->runningTransition.inputs.size() < 2 || combat == nullptr ||
        combat->inputs.size() < 2) {
        engine::log::Error(kTooFewClips);
        return;
    }
    locomotion_->SetCombatMovementClip(1, config_->runningTransition.inputs[1]);
}

void SetDamageable::OnAwake() {
    actorHealth_ = ActorPartOf<IActorHealth>(*this);
}

void SetDamageable::OnStart() {
    if (actorHealth_ != nullptr) {
        actorHealth_->SetDamageable(damageable);
    }
}

void EnableNavigation::OnAwake() {
    navigation_ = ActorPartOf<IAINavigation>(*this);
}

void EnableNavigation::OnStart() {
    if (navigation_ != nullptr) {
        navigation_->SetActorEnabled(enable);
    }
}

void PlaySingleAnimationNode::OnStart() {
    engine::GameObject* object = gameObject();
    auto* animation = object != nullptr ? object->GetComponent<IActorAnimation>() : nullptr;
    if (animation != nullptr) {
        animation->PlaySingleAnimation(clip, nullptr, false, 0.0F);
    }
}

void StunNode::OnAwake() {
    ActorView* view = ActorViewOf(*this);
    if (view == nullptr || !view->TryGet(stunnable_)) {
        engine::log::Error("ActorStunnable component is missing");
    }
}

void StunNode::OnStart() {
    if (stunnable_ != nullptr) {
        stunnable_->Stun(stunDuration.Value());
    }
}

TaskStatus StunNode::OnUpdate() {
    // The stun's end is polled from the part, not timed here, so a stun that ends early also ends
    // the node.
    return stunnable_ != nullptr && stunnable_->IsStunned() ? TaskStatus::Running
                                                            : TaskStatus::Success;
}

}  // namespace game
