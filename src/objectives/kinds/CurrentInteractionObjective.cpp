/*
 * Holds the shared course of objectives decided by a single win event. A derived kind passes its
 * event to ListenForWin; Won then filters by current objective and completion before it reports
 * and completes. Listening doesn't depend on the start, so wins can arrive before it and are
 * dropped by that filter.
 */
#include "objectives/kinds/CurrentInteractionObjective.h"

#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void CurrentInteractionObjective::Describe(engine::Schema<CurrentInteractionObjective>& s) {
    s.Base<Objective>();
    s.Field("materialController", &CurrentInteractionObjective::materialController);
}

void CurrentInteractionObjective::ListenForWin(engine::Event<>& won, ISceneService& sceneService) {
    // A second call replaces the earlier event instead of adding to it.
    listeners_.Clear();
    listeners_.Add(won, [this] { Won(); });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
}

void CurrentInteractionObjective::Report(int points) {
    pointsCollected = points;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
}

void CurrentInteractionObjective::StartObjective() {
    // Progress goes back to 0 before the base start, so a repeated start doesn't begin with the
    // last win's point.
    Report(0);
    Objective::StartObjective();
}

void CurrentInteractionObjective::Won() {
    IObjectiveSystem* system = ObjectiveSystem();
    // A tap animation reports its win on every tick at full progress.
    if (system == nullptr || system->GetCurrentObjective() != this || Completed()) {
        return;
    }
    Report(1);
    CompleteObjective();
}

void CurrentInteractionObjective::OnCameraPanned() {
    if (IObjectiveFlash* flash = materialController.Get()) {
        flash->ObjectiveFlash();
    }
}

}  // namespace game
