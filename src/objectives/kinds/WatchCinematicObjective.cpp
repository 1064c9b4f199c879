/*
 * Ties an objective to the end event of one cinematic. Injection subscribes to the cinematics
 * service, StartObjective resets progress and may play the cinematic, and CinematicEnded either
 * completes the objective or repeats a refused play. The autoPlayRefused_ flag carries the refusal
 * from AutoPlay to the next end event.
 */
#include "objectives/kinds/WatchCinematicObjective.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace game {

void WatchCinematicObjective::Describe(engine::Schema<WatchCinematicObjective>& s) {
    s.Base<Objective>();
    s.Field("cinematic", &WatchCinematicObjective::cinematic);
    s.Field("followTargetMaterialController",
            &WatchCinematicObjective::followTargetMaterialController);
    s.Field("shouldAutoPlayCinematic", &WatchCinematicObjective::shouldAutoPlayCinematic);
}

void WatchCinematicObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WatchCinematicObjective::ConstructWatchCinematic);
}

void WatchCinematicObjective::ConstructWatchCinematic(ICinematicsService& cinematicsService,
                                                      ISceneService& sceneService) {
    cinematicsService_ = &cinematicsService;
    // Emptying the bag first keeps a repeated injection from leaving two end handlers, which would
    // report and complete twice.
    listeners_.Clear();
    listeners_.Add(cinematicsService.OnCinematicEnd(),
                   [this](Cinematic& ended) { CinematicEnded(ended); });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
    // The flash interface is not itself a component type, hence the cross-cast. An empty
    // reference, or a flash that is no component, gives null, and the objective's own transform
    // becomes the follow target.
    auto* flash = dynamic_cast<engine::Component*>(followTargetMaterialController.Get());
    SetFollowTarget(flash != nullptr ? flash->transform() : transform());
}

void WatchCinematicObjective::Report(int points) {
    pointsCollected = points;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
}

// Progress returns to 0 on each start. Without auto-play, the objective just waits for the
// cinematic to be played by other means.
void WatchCinematicObjective::StartObjective() {
    Report(0);
    Objective::StartObjective();
    Cinematic* shown = cinematic.Get();
    if (!shouldAutoPlayCinematic || shown == nullptr) {
        return;
    }
    AutoPlay(*shown);
}

void WatchCinematicObjective::AutoPlay(Cinematic& shown) {
    shown.gameObject()->SetActive(true);
    autoPlayRefused_ = !cinematicsService_->Play(&shown, {}, true);
    if (autoPlayRefused_) {
        engine::log::Warning("[WatchCinematicObjective] " + Label() + ": " +
                             shown.gameObject()->Name() +
                             " was refused while another cinematic shows; retried at its end");
    }
}

// Suppose A is showing when this objective asks for B: Play returns false and the flag is set.
// When A ends, B is tried again, and another refusal keeps the flag set for the following end.
// Once B itself ends, progress becomes 1 and the objective completes. A completed objective never
// retries.
void WatchCinematicObjective::CinematicEnded(const Cinematic& ended) {
    Cinematic* shown = cinematic.Get();
    if (&ended != shown) {
        if (autoPlayRefused_ && shown != nullptr && !Completed()) {
            AutoPlay(*shown);
        }
        return;
    }
    autoPlayRefused_ = false;
    Report(1);
    CompleteObjective();
}

void WatchCinematicObjective::OnCameraPanned() {
    if (IObjectiveFlash* flash = followTargetMaterialController.Get()) {
        flash->ObjectiveFlash();
    }
}

}  // namespace game
