/*
 * Waits for one objective to complete and then starts a cinematic from a routine on the shared
 * coroutine runner. Construct subscribes to the completion event, the handler filters by id and
 * starts Trigger, and Trigger does the waiting and the play. While Trigger runs, the player's
 * harvesting is off, and canvas raycasts are blocked from the moment the popups have closed. Both
 * are restored as soon as Play returns, not when the cinematic ends.
 */
#include "objectives/cinematics/ObjectiveCompletedCinematicTrigger.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"

namespace game {
namespace {

// Works through the player's harvesting plugin; with no player or no such plugin the call does
// nothing.
void AllowAttacking(bool value) {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (auto* harvesting = player != nullptr ? player->GetPlugin<PlayerHarvesting>() : nullptr) {
        harvesting->SetHarvestingEnabled(value);
    }
}

}  // namespace

void ObjectiveCompletedCinematicTrigger::Describe(
    engine::Schema<ObjectiveCompletedCinematicTrigger>& s) {
    s.Field("objectiveId", &ObjectiveCompletedCinematicTrigger::objectiveId);
    s.Field("blockCinematicObjectiveId",
            &ObjectiveCompletedCinematicTrigger::blockCinematicObjectiveId);
    s.Field("cinematic", &ObjectiveCompletedCinematicTrigger::cinematic);
    s.Field("cinematicStartDelay", &ObjectiveCompletedCinematicTrigger::cinematicStartDelay);
}

void ObjectiveCompletedCinematicTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ObjectiveCompletedCinematicTrigger::Construct);
}

void ObjectiveCompletedCinematicTrigger::Construct(ICinematicsService& cinematics,
                                                   ICoroutineRunner& coroutineRunner,
                                                   IObjectiveSystem& objectives,
                                                   ISceneService& scenes, UIManagerProvider& ui) {
    cinematics_ = &cinematics;
    coroutineRunner_ = &coroutineRunner;
    objectives_ = &objectives;
    ui_ = &ui;
    completed_ = engine::ScopedSubscription(objectives.OnObjectiveCompleted(),
                                            [this](Objective& o) { OnObjectiveCompleted(o); });
    // From the start of a scene change, further completions are ignored. A Trigger routine that is
    // already running is not stopped here.
    sceneChangeStarted_ = engine::ScopedSubscription(scenes.OnSceneChangeStarted(), [this] {
        completed_ = {};
        sceneChangeStarted_ = {};
    });
}

void ObjectiveCompletedCinematicTrigger::OnDestroy() {
    // The runner is null when the component is destroyed before injection.
    if (coroutineRunner_ != nullptr) {
        coroutineRunner_->Stop(trigger_);
    }
}

void ObjectiveCompletedCinematicTrigger::OnObjectiveCompleted(Objective& objective) {
    // An empty block id means nothing blocks, and the objective system is then not asked about it.
    if (objective.Id() != objectiveId ||
        (!blockCinematicObjectiveId.empty() &&
         objectives_->IsObjectiveCompleted(blockCinematicObjectiveId))) {
        return;
    }
    if (cinematic.Get() == nullptr) {
        engine::log::Error("[ObjectiveCompletedCinematicTrigger] " + gameObject()->Name() +
                           " has no cinematic; nothing plays");
        return;
    }
    // A repeated completion replaces a start that is still waiting, so two Trigger routines never
    // run for one component.
    coroutineRunner_->Stop(trigger_);
    trigger_ = coroutineRunner_->StartCoroutine(Trigger(), true);
}

engine::Routine ObjectiveCompletedCinematicTrigger::Trigger() {
    AllowAttacking(false);
    // The manager is read again on each pass because the wait spans frames; if it becomes null,
    // the wait ends.
    while (ui_->UIManager != nullptr && ui_->UIManager->AnyPopupDialogOpen()) {
        co_yield engine::NextFrame();
    }
    if (IUIManager* ui = ui_->UIManager) {
        ui->SetCanvasGroupBlockRaycasts(false);
    }
    // With 1.5 the play comes 1.5 real seconds after the popups close; with 0 or less it follows
    // without another yield.
    if (cinematicStartDelay > 0.0f) {
        co_yield engine::DelayRealtime(cinematicStartDelay);
    }
    // Resolved again after the waits, since the cinematic checked at the start may be gone by now.
    // Its object is activated before Play is called.
    if (Cinematic* played = cinematic.Get()) {
        played->gameObject()->SetActive(true);
        cinematics_->Play(played, {}, true);
    }
    if (IUIManager* ui = ui_->UIManager) {
        ui->SetCanvasGroupBlockRaycasts(true);
    }
    AllowAttacking(true);
}

}  // namespace game
