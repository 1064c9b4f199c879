/*
 * Turns the player's entry into a trigger volume into a delayed cinematic. OnTriggerEnter sets a
 * flag, hides the HUD and schedules StartCinematic, which completes the checkpoint and asks the
 * cinematics service to play. The flag covers the delay, when the checkpoint is not yet completed.
 * From the entry on the HUD is hidden, so StartCinematic shows it again on the paths where no play
 * begins.
 */
#include "objectives/cinematics/CheckpointCompletedCinematicTrigger.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void CheckpointCompletedCinematicTrigger::Describe(
    engine::Schema<CheckpointCompletedCinematicTrigger>& s) {
    s.Field("checkpointId", &CheckpointCompletedCinematicTrigger::checkpointId);
    s.Field("cinematic", &CheckpointCompletedCinematicTrigger::cinematic);
    s.Field("cinematicStartDelay", &CheckpointCompletedCinematicTrigger::cinematicStartDelay);
}

void CheckpointCompletedCinematicTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CheckpointCompletedCinematicTrigger::Construct);
}

void CheckpointCompletedCinematicTrigger::Construct(ICinematicsService& cinematics,
                                                    ICheckpointService& checkpoints,
                                                    ICoroutineRunner& coroutineRunner,
                                                    UIManagerProvider& ui) {
    cinematics_ = &cinematics;
    checkpoints_ = &checkpoints;
    coroutineRunner_ = &coroutineRunner;
    ui_ = &ui;
    // Reads checkpointId, so the field has to hold its value before injection. A checkpoint that
    // is already completed disarms the trigger from the start.
    triggerEntered_ = checkpoints.IsCheckpointCompleted(checkpointId);
}

void CheckpointCompletedCinematicTrigger::OnTriggerEnter(engine::Collider& other) {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    // The null test on checkpoints_ covers an entry that comes before Construct. The collider has
    // to sit on the player's own object; one on a child object does not count.
    if (checkpoints_ == nullptr || player == nullptr ||
        other.gameObject() != player->gameObject() || triggerEntered_ ||
        checkpoints_->IsCheckpointCompleted(checkpointId)) {
        return;
    }
    // Set before the delay begins, since a second entry during the wait would otherwise schedule a
    // second start.
    triggerEntered_ = true;
    if (IUIManager* ui = ui_->UIManager) {
        ui->Hide(true);
    }
    coroutineRunner_->Delay(cinematicStartDelay,
                            [self = engine::Ref<CheckpointCompletedCinematicTrigger>(this)] {
                                if (CheckpointCompletedCinematicTrigger* trigger = self.Get()) {
                                    trigger->StartCinematic();
                                }
                            });
}

void CheckpointCompletedCinematicTrigger::StartCinematic() {
    checkpoints_->CompleteCheckpoint(checkpointId);
    Cinematic* played = cinematic.Get();
    if (played == nullptr) {
        engine::log::Error("[CheckpointCompletedCinematicTrigger] " + gameObject()->Name() +
                           " has no cinematic; nothing plays");
        if (IUIManager* ui = ui_->UIManager) {
            ui->Show(true);
        }
        return;
    }
    // Activation comes before Play because a cinematic that wakes here may switch its animation
    // objects off, and Play then switches them on.
    played->gameObject()->SetActive(true);
    if (!cinematics_->Play(played, {}, true)) {
        // Nothing else brings the HUD back when the play is refused.
        if (IUIManager* ui = ui_->UIManager) {
            ui->Show(true);
        }
    }
}

}  // namespace game
