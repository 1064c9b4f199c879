/*
 * Moves one step of an NPC's script through its states, from inactive over walking and idling to
 * completed, with fear as an interruption. Setup must come first, as it supplies the NPC, the
 * sequence and the objective system; the sequence then calls Process, which polls the objectives
 * instead of listening to them. The steps of a sequence share one NPC, so IsInProgress and the
 * check on the previous step decide which may drive it. Marking the completion as shown ends a
 * step's turn and frees the next.
 */
#include "hub/npcs/NpcSequenceElement.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyRegistryService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcAnimations.h"
#include "hub/npcs/NpcSequence.h"
#include "hub/npcs/NpcSequenceSpeechBubble.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void NpcSequenceElement::Describe(engine::Schema<NpcSequenceElement>& s) {
    // The object enabler of the objectives' reactions names a step through its contract.
    s.Implements<INpcSequenceElement>();
    s.Field("idleClipTransition", &NpcSequenceElement::idleClipTransition);
    s.Field("moveClipTransition", &NpcSequenceElement::moveClipTransition);
    s.Field("completedClipTransition", &NpcSequenceElement::completedClipTransition);
    s.Field("standTransform", &NpcSequenceElement::standTransform);
    s.Field("objectiveToStart", &NpcSequenceElement::objectiveToStart);
    s.Field("objectiveToEnd", &NpcSequenceElement::objectiveToEnd);
    s.Field("speechBubble", &NpcSequenceElement::speechBubble);
    s.Field("teleportToIdlePosition", &NpcSequenceElement::teleportToIdlePosition);
}

void NpcSequenceElement::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NpcSequenceElement::Construct);
}

void NpcSequenceElement::Construct(IEnemyFacade& enemyFacade) {
    enemyFacade_ = &enemyFacade;
}

void NpcSequenceElement::Setup(Npc* npc, NpcSequence& sequence, IObjectiveSystem& objectiveSystem) {
    npc_ = npc;
    npcSequence_ = &sequence;
    objectiveSystem_ = &objectiveSystem;
    if (NpcSequenceSpeechBubble* bubble = speechBubble.Get()) {
        bubble->Setup(*this);
    }
    if (!standTransform) {
        engine::log::Error("NpcSequenceElement " + gameObject()->Name() +
                           " has no stand point; it never becomes active");
    }
    // The order matters: a step completed before the load still counts as in progress here, so it
    // too stands the NPC at its point before the flag retires it. With step 0 completed and step 1
    // started, the NPC is put at 0, then at 1; were 1 not started, it would stay at 0.
    LoadInitialState();
    if (IsCompleted()) {
        completionAnimationShowed_ = true;
    }
}

// If this runs before Setup, there is no NPC yet, IsInProgress is false and nothing moves.
void NpcSequenceElement::OnEnable() {
    LoadInitialState();
}

void NpcSequenceElement::LoadInitialState() {
    LoadIdleSequenceState();
}

void NpcSequenceElement::LoadIdleSequenceState() {
    if (IsInProgress()) {
        StandAt(*standTransform.Get());
    }
}

void NpcSequenceElement::StandAt(const engine::Transform& point) {
    Npc* npc = npc_.Get();
    if (npc == nullptr) {
        return;
    }
    npc->transform()->SetEulerAngles(point.EulerAngles());
    npc->transform()->SetPosition(point.Position());
    if (NpcAnimations* figure = npc->animations.Get()) {
        figure->PlaySingleAnimation(idleClipTransition, {}, false, 0.0F);
    }
}

// Stays true after `objectiveToEnd` is completed, until the completion has been shown, so the next
// step waits for the clip.
bool NpcSequenceElement::IsInProgress() const {
    return npc_ && standTransform && objectiveSystem_ != nullptr &&
           objectiveSystem_->IsObjectiveCompleted(objectiveToStart) && !completionAnimationShowed_;
}

// Excludes the last step, which therefore stays in progress and keeps idling even with both
// objectives completed.
bool NpcSequenceElement::IsCompleted() const {
    return npc_ && objectiveSystem_ != nullptr && npcSequence_ != nullptr &&
           objectiveSystem_->IsObjectiveCompleted(objectiveToStart) &&
           objectiveSystem_->IsObjectiveCompleted(objectiveToEnd) &&
           !npcSequence_->IsLastElement(*this);
}

bool NpcSequenceElement::IsFirstElement() const {
    return npcSequence_ != nullptr && npcSequence_->IsFirstElement(*this);
}

// Measured between positions, and the limit itself counts: with an `endReachedDistance` of 0.5, a
// distance of 0.5 is reached and 0.6 is not.
bool NpcSequenceElement::TargetReached() const {
    const Npc* npc = npc_.Get();
    const engine::Transform* stand = standTransform.Get();
    return npc != nullptr && stand != nullptr &&
           engine::Vector3::Distance(npc->transform()->Position(), stand->Position()) <=
               npc->endReachedDistance;
}

void NpcSequenceElement::Process() {
    Npc* npc = npc_.Get();
    if (npc == nullptr) {
        return;
    }
    if (!IsInProgress()) {
        currentState_ = NpcSequenceState::NotActive;
        return;
    }
    if (!npcSequence_->IsPreviousSequenceElementFinished(*this)) {
        return;
    }
    // Happens once per element: nothing clears the flag, not even Reset.
    if (!isStateStarted_) {
        isStateStarted_ = true;
        npc->ResetTargetReached();
    }
    CheckDanger();
    // A running completion clip is exempt, since going idle here would play the idle clip over it.
    if (teleportToIdlePosition && !isCompletionAnimationProcessing_ &&
        currentState_ != NpcSequenceState::Idle) {
        SetIdleState();
    }
    // Fear holds back walking and completion alike. Once it passes, the state is still Scared, so
    // the code below walks on, idles afresh or completes.
    if (scared_) {
        if (currentState_ != NpcSequenceState::Scared) {
            currentState_ = NpcSequenceState::Scared;
            if (NpcAnimations* figure = npc->animations.Get()) {
                figure->PlayAnimation(npcSequence_->ScaredClipTransition());
            }
        }
        return;
    }
    // Remembers that the NPC already idles, so that idle is not entered again each frame; that
    // would kill and restart its delayed turn, which would then never end.
    bool idle = false;
    if (currentState_ != NpcSequenceState::MovingToTarget) {
        if (!TargetReached()) {
            StartWalking();
            return;
        }
        idle = currentState_ == NpcSequenceState::Idle;
    }
    if (!idle) {
        if (TargetReached() && !IsCompleted()) {
            SetIdleState();
            return;
        }
        if (currentState_ == NpcSequenceState::Completed) {
            return;
        }
    }
    if (!completionAnimationShowed_ && !isCompletionAnimationProcessing_ && IsCompleted()) {
        SetCompletedState();
    }
}

void NpcSequenceElement::CheckDanger() {
    if (npcSequence_->DangerRange() <= 0.0F || enemyFacade_ == nullptr) {
        return;
    }
    dangerStateTimer_ -= engine::Time::DeltaTime();
    if (dangerStateTimer_ > 0.0F) {
        return;
    }
    // The timer starts at 0, so the first call checks at once and later ones every 2 seconds. In
    // between the last answer stands: an enemy gone 0.5 seconds after a check still scares for
    // about 1.5 more.
    dangerStateTimer_ = ENEMY_IN_RANGE_CHECK_INTERVAL;
    scared_ = enemyFacade_->GetAliveEnemyCount() >= 1 && EnemyInRange();
}

// Distance is taken from this element's own place, not from the NPC or the stand point. The limit
// is exclusive: with a range of 10, an enemy at 9.9 counts and one at 10 does not.
bool NpcSequenceElement::EnemyInRange() const {
    const engine::Vector3 here = transform()->Position();
    const float range = npcSequence_->DangerRange();
    for (const engine::Ref<ActorEnemy>& entry : enemyFacade_->Registry().Enemies()) {
        const ActorEnemy* enemy = entry.Get();
        if (enemy != nullptr && enemy->Alive() &&
            engine::Vector3::Distance(enemy->transform()->Position(), here) < range) {
            return true;
        }
    }
    return false;
}

void NpcSequenceElement::StartWalking() {
    Npc* npc = npc_.Get();
    currentState_ = NpcSequenceState::MovingToTarget;
    npc->ResetTargetReached();
    if (NpcAnimations* figure = npc->animations.Get()) {
        figure->StopAllAnimations();
    }
    npc->OverrideLocomotionIdleAnimation(idleClipTransition.clip);
    npc->OverrideLocomotionMoveAnimation(moveClipTransition.clip);
    npc->RunToSafety(standTransform.Get()->Position(), false);
    // Idling may have switched this off, so each walk switches it on again.
    npc->enableRotation = true;
}

void NpcSequenceElement::SetIdleState() {
    Npc* npc = npc_.Get();
    currentState_ = NpcSequenceState::Idle;
    if (NpcAnimations* figure = npc->animations.Get()) {
        figure->PlayAnimation(idleClipTransition);
    }
    npc->enableRotation = false;
    TurnToStandPoint(true);
}

void NpcSequenceElement::TurnToStandPoint(bool raiseTargetReached) {
    Npc* npc = npc_.Get();
    engine::Transform& body = *npc->transform();
    // Ends a turn still running on the same body, so that two do not fight over its rotation.
    engine::TweenManager::Current().KillTarget(&body);
    engine::Tween turn = engine::DoRotate(body, standTransform.Get()->EulerAngles(), kTurnSeconds)
                             .SetDelay(kTurnDelay);
    if (raiseTargetReached) {
        // The event comes about 0.5 seconds after the call, 0.2 of delay and 0.3 of turn; the
        // element may be gone by then, hence the checked reference.
        turn.OnComplete([self = engine::Ref<NpcSequenceElement>(this)] {
            if (NpcSequenceElement* element = self.Get()) {
                element->targetReached_.Raise();
            }
        });
    }
}

void NpcSequenceElement::SetStandingIdleState(bool raiseTargetReached) {
    Npc* npc = npc_.Get();
    currentState_ = NpcSequenceState::Idle;
    // StandAt already sets the angles, so this path skips the turn, and with it the arrival event,
    // even when one was asked for.
    if (teleportToIdlePosition) {
        StandAt(*standTransform.Get());
        return;
    }
    if (IsFirstElement()) {
        if (NpcAnimations* figure = npc->animations.Get()) {
            figure->PlaySingleAnimation(idleClipTransition, {}, false, 0.0F);
        }
    } else {
        npc->PlayLocomotion();
    }
    TurnToStandPoint(raiseTargetReached);
}

void NpcSequenceElement::MarkDone() {
    completionAnimationShowed_ = true;
    isCompletionAnimationProcessing_ = false;
}

void NpcSequenceElement::SetCompletedState() {
    isCompletionAnimationProcessing_ = true;
    currentState_ = NpcSequenceState::Completed;
    Npc* npc = npc_.Get();
    NpcAnimations* figure = npc != nullptr ? npc->animations.Get() : nullptr;
    // Without a figure or a clip no callback would come to mark the step done, and it would hold
    // up the next one for good.
    if (figure == nullptr || completedClipTransition.clip.Get() == nullptr) {
        MarkDone();
        return;
    }
    figure->PlaySingleAnimation(
        completedClipTransition,
        [self = engine::Ref<NpcSequenceElement>(this)] {
            NpcSequenceElement* element = self.Get();
            if (element == nullptr) {
                return;
            }
            element->MarkDone();
            // SetIdleState uses the NPC unchecked, so it must still exist when the clip ends.
            if (element->npc_) {
                element->SetIdleState();
            }
        },
        false, 0.0F);
}

}  // namespace game
