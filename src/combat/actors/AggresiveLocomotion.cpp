/*
 * Picks one of two movement mixers and feeds it the actor's speed. PlayLocomotion chooses when it
 * is called, by whether combat has a target, and Process keeps blending that choice, so a target
 * gained later shows only after the next PlayLocomotion that gets through.
 */
#include "combat/actors/AggresiveLocomotion.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/IActorMovement.h"
#include "combat/actors/ICombat.h"

namespace game {

void AggresiveLocomotion::Describe(engine::Schema<AggresiveLocomotion>& s) {
    s.Field("movementTransition", &AggresiveLocomotion::movementTransition);
    s.Field("combatMovementTransition", &AggresiveLocomotion::combatMovementTransition);
}

void AggresiveLocomotion::OnInit(ActorView& actorView) {
    actorMovement_ = actorView.Get<IActorMovement>();
    actorAnimation_ = actorView.Get<IActorAnimation>();
    combat_ = actorView.Get<ICombat>();
    animationPlayer_ = GetComponentInChildren<engine::AnimationPlayer>(true);
}

void AggresiveLocomotion::PlayLocomotion(AnimationPlayMode mode) {
    // When a running clip stops the play here, transition_ also stays as it was, so Process goes
    // on with the earlier cycle.
    if (mode != AnimationPlayMode::ForcePlay && actorAnimation_ != nullptr &&
        actorAnimation_->IsPlaying()) {
        return;
    }
    const bool fighting = combat_ != nullptr && combat_->Target() != nullptr;
    transition_ = fighting ? combatMovement_ : movement_;
    if (engine::AnimationPlayer* player = animationPlayer_.Get()) {
        player->Play(*transition_);
    }
}

void AggresiveLocomotion::Process(float&) {
    if (actorMovement_ == nullptr) {
        return;
    }
    blend_.Apply(animationPlayer_.Get(), transition_, actorMovement_->Velocity().Magnitude(),
                 actorMovement_->MaxSpeed(), paused_);
}

void AggresiveLocomotion::SetCombatMovementClip(std::size_t index,
                                                const engine::MixerInput& input) {
    if (index >= combatMovement_->inputs.size()) {
        return;
    }
    // The copy is made at the first change, and later calls edit the same copy, so clips swapped
    // before are kept. Once SetCombatLocomotion has pointed elsewhere, the next change copies that
    // cycle afresh.
    if (combatMovement_ != &changedCombatMovement_) {
        changedCombatMovement_ = *combatMovement_;
        combatMovement_ = &changedCombatMovement_;
    }
    engine::MixerInput& changed = changedCombatMovement_.inputs[index];
    changed.clip = input.clip;
    changed.speed = input.speed;
}

}  // namespace game
