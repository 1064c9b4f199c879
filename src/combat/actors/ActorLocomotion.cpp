/*
 * Drives a simple actor's movement animation. OnInit finds the movement, animation and player
 * parts, PlayLocomotion starts the current transition, and Process feeds speed and maximum speed
 * to the blend.
 */
#include "combat/actors/ActorLocomotion.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/IActorMovement.h"

namespace game {

void ActorLocomotion::Describe(engine::Schema<ActorLocomotion>& s) {
    s.Field("movementTransition", &ActorLocomotion::movementTransition);
}

void ActorLocomotion::OnInit(ActorView& actorView) {
    actorView.TryGet(actorMovement_);
    actorView.TryGet(actorAnimation_);
    animationPlayer_ = GetComponentInChildren<engine::AnimationPlayer>(true);
}

void ActorLocomotion::PlayLocomotion(AnimationPlayMode mode) {
    if (mode == AnimationPlayMode::ForcePlay && actorAnimation_ != nullptr) {
        actorAnimation_->StopAnimation();
    }
    if (engine::AnimationPlayer* player = animationPlayer_.Get()) {
        // current_ is the template's own transition until SetLocomotion stores the address of
        // another, which must then outlive its use here.
        player->Play(*current_);
    }
}

void ActorLocomotion::Process(float&) {
    if (actorMovement_ == nullptr) {
        return;
    }
    blend_.Apply(animationPlayer_.Get(), current_, actorMovement_->Speed(),
                 actorMovement_->MaxSpeed(), paused_);
}

}  // namespace game
