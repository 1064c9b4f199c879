#include "objectives/kinds/InteractWithTapAnimationModularPopupObjective.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void InteractWithTapAnimationModularPopupObjective::Describe(
    engine::Schema<InteractWithTapAnimationModularPopupObjective>& s) {
    s.Base<Objective>();
    s.Field("materialController",
            &InteractWithTapAnimationModularPopupObjective::materialController);
}

void InteractWithTapAnimationModularPopupObjective::InjectFrom(
    engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(
        *this, &InteractWithTapAnimationModularPopupObjective::ConstructTapAnimation);
}

void InteractWithTapAnimationModularPopupObjective::ConstructTapAnimation(
    ISceneService& sceneService, ITapAnimationService& tapAnimationService) {
    SetFollowTarget(transform());
    listeners_.Clear();
    listeners_.Add(tapAnimationService.OnTapAnimationCompleted(), [this] { Finished(); });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
}

void InteractWithTapAnimationModularPopupObjective::Report(int points) {
    pointsCollected = points;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
}

void InteractWithTapAnimationModularPopupObjective::StartObjective() {
    Report(0);
    Objective::StartObjective();
}

void InteractWithTapAnimationModularPopupObjective::Finished() {
    IObjectiveSystem* system = ObjectiveSystem();
    // The service raises its completion on every tick at full progress.
    if (system == nullptr || system->GetCurrentObjective() != this || Completed()) {
        return;
    }
    Report(1);
    CompleteObjective();
}

void InteractWithTapAnimationModularPopupObjective::OnCameraPanned() {
    if (IObjectiveFlash* flash = materialController.Get()) {
        flash->ObjectiveFlash();
    }
}

}  // namespace game
