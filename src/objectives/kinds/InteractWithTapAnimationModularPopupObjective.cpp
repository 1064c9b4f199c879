/*
 * Ties the win of an interaction objective to the completion event of the tap animation, and uses
 * the objective's own place as the follow target.
 */
#include "objectives/kinds/InteractWithTapAnimationModularPopupObjective.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void InteractWithTapAnimationModularPopupObjective::Describe(
    engine::Schema<InteractWithTapAnimationModularPopupObjective>& s) {
    s.Base<CurrentInteractionObjective>();
}

void InteractWithTapAnimationModularPopupObjective::InjectFrom(
    engine::IInstantiator& instantiator) {
    // Calls Objective directly, not CurrentInteractionObjective, and then injects this class's own
    // two services.
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(
        *this, &InteractWithTapAnimationModularPopupObjective::ConstructTapAnimation);
}

void InteractWithTapAnimationModularPopupObjective::ConstructTapAnimation(
    ISceneService& sceneService, ITapAnimationService& tapAnimationService) {
    SetFollowTarget(transform());
    ListenForWin(tapAnimationService.OnTapAnimationCompleted(), sceneService);
}

}  // namespace game
