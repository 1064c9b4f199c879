#pragma once

#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/nests/IMutagenFlightTarget.h"
#include "ui/core/Dialog.h"

namespace game {

// The nest run's objective panel: the mutagen left to collect, and the gauge collected mutagen
// flies to.
class ZombieNestsObjectiveDialog final : public Dialog, public IMutagenFlightTarget {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> mutagenFlightTarget;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition objectiveCompleteAnimation;
    engine::ClipTransition objectiveCompleteIdleAnimation;
    std::string objectiveCompleteSound;

    static void Describe(engine::Schema<ZombieNestsObjectiveDialog>& s);

    // The gauge's position at this moment; the dialog's own without one.
    engine::Vector3 MutagenFlightTarget() const override {
        const engine::Transform* target = mutagenFlightTarget.Get();
        return target != nullptr ? target->Position() : transform()->Position();
    }

    // Plays the completion clip with its sound and waits its length in game time, so a slowed
    // game waits longer; the idle clip follows. Without a clip it completes at once.
    engine::Task<void> PlayObjectiveCompleteAnimation(engine::CancellationToken token);

private:
    void PlayClip(const engine::ClipTransition& clip);
};

}  // namespace game
