/*
 * Keeps a one-step objective whose progress goes from 0 at the start to 1 at completion. Nothing
 * here listens for the pumping: CompleteObjective is called from outside, and the override adds
 * the progress report to it.
 */
#include "objectives/kinds/PumpCisternFuelObjective.h"

#include "engine/scene/Component.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void PumpCisternFuelObjective::Describe(engine::Schema<PumpCisternFuelObjective>& s) {
    s.Base<Objective>();
    s.Field("materialController", &PumpCisternFuelObjective::materialController);
}

void PumpCisternFuelObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    // Only a controller that is also a component has a transform to follow; null or anything else
    // leaves the target unset.
    if (auto* pump = dynamic_cast<engine::Component*>(materialController.Get())) {
        SetFollowTarget(pump->transform());
    }
}

void PumpCisternFuelObjective::Report(int points) {
    pointsCollected = points;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
}

void PumpCisternFuelObjective::StartObjective() {
    Report(0);
    Objective::StartObjective();
}

void PumpCisternFuelObjective::CompleteObjective() {
    // Reported before the base completes, so that listeners to progress see the full count first.
    Report(1);
    Objective::CompleteObjective();
}

void PumpCisternFuelObjective::OnCameraPanned() {
    if (IObjectiveFlash* pump = materialController.Get()) {
        pump->ObjectiveFlash();
    }
}

}  // namespace game
