/*
 * Completes when a scavenge run starts, and helps the player find where to start one. The listener
 * lives from construction until a scene change begins. A tap either opens the scavengers dialog or
 * starts a camera pan, which runs as a coroutine because its configuration is loaded
 * asynchronously.
 */
#include "objectives/kinds/StartScavengeObjective.h"

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/hub/IScavengeStarts.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace game {

void StartScavengeObjective::Describe(engine::Schema<StartScavengeObjective>& s) {
    s.Base<Objective>();
    s.Field("followTarget", &StartScavengeObjective::followTarget);
}

void StartScavengeObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &StartScavengeObjective::ConstructStartScavenge);
}

void StartScavengeObjective::ConstructStartScavenge(IScavengeStarts& scavengers,
                                                    ISceneService& sceneService,
                                                    ICinematicsService& cinematicsService,
                                                    IConfigsService& configsService) {
    scavengers_ = &scavengers;
    cinematicsService_ = &cinematicsService;
    configsService_ = &configsService;
    listeners_.Clear();
    // Listens from construction on, without asking whether this objective is the current one.
    listeners_.Add(scavengers.OnScavengeStarted(), [this] {
        ++pointsCollected;
        Report();
        CompleteObjective();
    });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
}

void StartScavengeObjective::Report() {
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
}

void StartScavengeObjective::StartObjective() {
    Objective::StartObjective();
    // Progress starts from zero with each start and is reported at once, so that the display does
    // not keep an older count.
    pointsCollected = 0;
    Report();
}

void StartScavengeObjective::OnObjectiveClicked() {
    // With nothing in the scene to pan to, the dialog is opened directly.
    if (!followTarget) {
        scavengers_->OpenScavengersDialog();
        return;
    }
    PanToScavengers(followTarget).Forget();
}

// The target is taken by value: the coroutine keeps its own copy, where a reference parameter
// could dangle after the first suspension.
engine::Task<void> StartScavengeObjective::PanToScavengers(engine::Ref<engine::Transform> target) {
    // Taken before the wait, while the objective surely exists. It may be destroyed before the
    // configuration arrives, so the check has to come before any member is used again.
    const engine::LifetimeWatch alive = Watch();
    const auto config = co_await configsService_->GetDefaultCameraFollowTargetConfig();
    if (alive.Expired()) {
        co_return;
    }
    if (config == nullptr) {
        engine::log::Error("[StartScavengeObjective] " + Label() +
                           ": no camera configuration for the pan");
        co_return;
    }
    // Resolved only after the wait, since the target may have left the scene in the meantime; then
    // there is no pan.
    if (engine::Transform* shown = target.Get()) {
        cinematicsService_->PlayCameraPan(ICameraBehaviour::Instance(), *shown, *config);
    }
}

}  // namespace game
