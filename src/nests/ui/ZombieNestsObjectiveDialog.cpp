#include "nests/ui/ZombieNestsObjectiveDialog.h"

#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

void ZombieNestsObjectiveDialog::Describe(engine::Schema<ZombieNestsObjectiveDialog>& s) {
    s.Field("mutagenFlightTarget", &ZombieNestsObjectiveDialog::mutagenFlightTarget);
    s.Field("animationPlayer", &ZombieNestsObjectiveDialog::animationPlayer);
    s.Field("objectiveCompleteAnimation", &ZombieNestsObjectiveDialog::objectiveCompleteAnimation);
    s.Field("objectiveCompleteIdleAnimation",
            &ZombieNestsObjectiveDialog::objectiveCompleteIdleAnimation);
    s.Field("objectiveCompleteSound", &ZombieNestsObjectiveDialog::objectiveCompleteSound);
}

void ZombieNestsObjectiveDialog::PlayClip(const engine::ClipTransition& clip) {
    if (animationPlayer && clip.clip.Get() != nullptr) {
        animationPlayer->Play(clip);
    }
}

engine::Task<void> ZombieNestsObjectiveDialog::PlayObjectiveCompleteAnimation(
    engine::CancellationToken token) {
    PlayClip(objectiveCompleteAnimation);
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !objectiveCompleteSound.empty()) {
        sounds->Play2D(objectiveCompleteSound);
    }
    if (objectiveCompleteAnimation.clip.Get() != nullptr) {
        co_await engine::Delay(objectiveCompleteAnimation.MaximumDuration(), token);
    }
    PlayClip(objectiveCompleteIdleAnimation);
}

}  // namespace game
