/*
 * Turns an enemy's path following off and on around an ability; Fetch has to come first, since
 * until then both pointers are null and Hold and Release do nothing.
 */
#include "combat/ai/abilities/AbilityMovement.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorLocomotion.h"

namespace game {

void AbilityMovement::Fetch(const ActorView& view) {
    navigation_ = view.Get<IAINavigation>();
    actorLocomotion_ = view.Get<IActorLocomotion>();
}

void AbilityMovement::Hold() const {
    if (navigation_ != nullptr) {
        navigation_->SetEnabled(false);
    }
}

void AbilityMovement::Release() const {
    if (navigation_ != nullptr) {
        navigation_->SetEnabled(true);
    }
    if (actorLocomotion_ != nullptr) {
        actorLocomotion_->PlayLocomotion(AnimationPlayMode::Default);
    }
}

// A temporary object is enough, because this class keeps no record of a hold.
void AbilityMovement::ReleaseFrom(const ActorView& view) {
    AbilityMovement movement;
    movement.Fetch(view);
    movement.Release();
}

}  // namespace game
