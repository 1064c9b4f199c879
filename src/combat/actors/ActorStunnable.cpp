/*
 * Runs a stun as a chain of steps: Stun switches navigation and combat off and plays the prepare
 * clip, StartLoop launches a routine that waits out the time, and Finish switches both back on and
 * returns the body to locomotion. PlayThen links the steps, calling the next one when the clip
 * ends, or directly when there is nothing to play. duration_ carries the time from Stun into the
 * routine.
 */
#include "combat/actors/ActorStunnable.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorLocomotion.h"
#include "combat/actors/ICombat.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace game {

void ActorStunnable::Describe(engine::Schema<ActorStunnable>& s) {
    s.Field("prepareAnimation", &ActorStunnable::prepareAnimation);
    s.Field("loopAnimation", &ActorStunnable::loopAnimation);
    s.Field("endAnimation", &ActorStunnable::endAnimation);
}

void ActorStunnable::OnInit(ActorView& actorView) {
    actorAnimation_ = actorView.Get<IActorAnimation>();
    actorLocomotion_ = actorView.Get<IActorLocomotion>();
}

void ActorStunnable::Stun(float duration) {
    duration_ = duration;
    isStunned_ = true;
    SwitchNavigationAndCombat(false);
    // A second stun during the wait drops the old routine here, so its end clip and Finish can't
    // cut the new stun short.
    StopRoutine(routine_);
    PlayThen(prepareAnimation, &ActorStunnable::StartLoop);
}

void ActorStunnable::PlayThen(const engine::ClipTransition& clip, void (ActorStunnable::*next)()) {
    if (clip.clip.Get() == nullptr || actorAnimation_ == nullptr) {
        (this->*next)();
        return;
    }
    // The clip may still be playing when this component is gone, so the callback tests the watch
    // before it touches `this`.
    actorAnimation_->PlayAnimation(clip, [this, next, alive = Watch()] {
        if (!alive.Expired()) {
            (this->*next)();
        }
    });
}

void ActorStunnable::StartLoop() {
    routine_ = StartRoutine(LoopRoutine());
}

// Without a loop clip the actor still stands stunned for the time and then recovers.
engine::Routine ActorStunnable::LoopRoutine() {
    if (loopAnimation.clip.Get() == nullptr) {
        engine::log::Error("Loop animation is missing");
    } else if (actorAnimation_ != nullptr) {
        actorAnimation_->PlayAnimation(loopAnimation);
    }
    if (const engine::AnimationClip* end = endAnimation.clip.Get()) {
        // The end clip plays inside the total: a stun of 3 s with an end clip of 1 s waits 2 s
        // here.
        duration_ -= end->length;
    }
    co_yield engine::WaitForSeconds(duration_);
    PlayThen(endAnimation, &ActorStunnable::Finish);
}

void ActorStunnable::Finish() {
    isStunned_ = false;
    SwitchNavigationAndCombat(true);
    if (actorAnimation_ != nullptr) {
        actorAnimation_->StopAnimation();
    }
    if (actorLocomotion_ != nullptr) {
        actorLocomotion_->PlayLocomotion(AnimationPlayMode::Default);
    }
}

void ActorStunnable::SwitchNavigationAndCombat(bool value) {
    ActorView* view = GetActorView();
    if (view == nullptr) {
        return;
    }
    IAINavigation* navigation = nullptr;
    ICombat* combat = nullptr;
    // Both parts are optional and looked up on each call; an actor that has just one of them gets
    // that one switched, with no error logged.
    if (view->TryGet(navigation)) {
        navigation->SetEnabled(value);
    }
    if (view->TryGet(combat)) {
        combat->SetActorEnabled(value);
    }
}

}  // namespace game
