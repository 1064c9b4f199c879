/*
 * Plays a cinematic while the player stands in a trigger volume and a given objective is the
 * current one. The collider callbacks only record whether the player is inside; Tick checks the
 * conditions, hides the HUD and schedules StartCinematic after the delay. The pending handle links
 * the two: it blocks a second request while set, and StartCinematic clears it.
 */
#include "objectives/cinematics/ShowCinematicOnObjective.h"

#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void ShowCinematicOnObjective::Describe(engine::Schema<ShowCinematicOnObjective>& s) {
    s.Field("objective", &ShowCinematicOnObjective::objective);
    s.Field("cinematic", &ShowCinematicOnObjective::cinematic);
    s.Field("cinematicStartDelay", &ShowCinematicOnObjective::cinematicStartDelay);
}

void ShowCinematicOnObjective::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ShowCinematicOnObjective::Construct);
}

void ShowCinematicOnObjective::Construct(IObjectiveSystem& objectives,
                                         ICoroutineRunner& coroutineRunner,
                                         ICinematicsService& cinematics, UIManagerProvider& ui) {
    objectives_ = &objectives;
    coroutineRunner_ = &coroutineRunner;
    cinematics_ = &cinematics;
    ui_ = &ui;
}

void ShowCinematicOnObjective::OnDestroy() {
    if (coroutineRunner_ != nullptr) {
        // Cancels a start that is still waiting its delay on the shared runner.
        coroutineRunner_->Stop(pendingStart_);
    }
}

// Compares game objects, so a collider on a child object of the player does not count as the
// player.
bool ShowCinematicOnObjective::IsPlayer(const engine::Collider& other) const {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    return player != nullptr && other.gameObject() == player->gameObject();
}

void ShowCinematicOnObjective::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) {
        playerInTrigger_ = true;
    }
}

void ShowCinematicOnObjective::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other)) {
        playerInTrigger_ = false;
    }
}

// True only while the objective is both uncompleted and current; having no current objective
// counts as false.
bool ShowCinematicOnObjective::ObjectiveShowing() const {
    if (objectives_ == nullptr || objectives_->IsObjectiveCompleted(objective)) {
        return false;
    }
    const Objective* current = objectives_->GetCurrentObjective();
    return current != nullptr && current->Id() == objective;
}

void ShowCinematicOnObjective::Tick() {
    // A start already waiting its delay is not asked for again.
    if (!playerInTrigger_ || !pendingStart_.Empty() || cinematics_->IsShowingCinematic() ||
        !ObjectiveShowing()) {
        return;
    }
    // The HUD is hidden before the delay begins, so it is already gone while the start is pending.
    if (IUIManager* ui = ui_->UIManager) {
        ui->Hide(true);
    }
    // Leaving the trigger during the delay does not cancel the start. The callback holds a Ref and
    // does nothing if the component is gone.
    pendingStart_ = coroutineRunner_->Delay(
        cinematicStartDelay, [self = engine::Ref<ShowCinematicOnObjective>(this)] {
            if (ShowCinematicOnObjective* trigger = self.Get()) {
                trigger->StartCinematic();
            }
        });
}

void ShowCinematicOnObjective::StartCinematic() {
    // Cleared first so that Tick can ask again. If the play is refused while the player is still
    // inside and the objective is still current, a later Tick hides the HUD and waits the delay
    // once more.
    pendingStart_ = {};
    Cinematic* played = cinematic.Get();
    if (played != nullptr) {
        played->gameObject()->SetActive(true);
    }
    if (!cinematics_->Play(played, {}, true)) {
        // Nothing else brings the HUD back when the play is refused.
        if (IUIManager* ui = ui_->UIManager) {
            ui->Show(true);
        }
    }
}

}  // namespace game
