/*
 * Starts a clip on each listed player once the objective is done, reached either from the
 * completion event or from Awake. Each started clip carries an end callback that pauses its
 * player.
 */
#include "objectives/reactions/PlayMultipleAnimationsOnCompletedObjective.h"

#include "engine/animation/AnimationPlayer.h"
#include "objectives/Objective.h"

namespace game {

void PlayMultipleAnimationsOnCompletedObjective::Describe(
    engine::Schema<PlayMultipleAnimationsOnCompletedObjective>& s) {
    s.Field("id", &PlayMultipleAnimationsOnCompletedObjective::id);
    s.Field("clipTuples", &PlayMultipleAnimationsOnCompletedObjective::clipTuples);
}

void PlayMultipleAnimationsOnCompletedObjective::OnObjectiveCompleted(Objective& objective) {
    if (objective.Id() == id) {
        PlayIfCompleted();
    }
}

// Asks the objective system itself, so Awake can call it unconditionally and nothing plays while
// the objective is open.
void PlayMultipleAnimationsOnCompletedObjective::PlayIfCompleted() {
    if (!Completed(id)) {
        return;
    }
    for (const ClipPlayerPair& pair : clipTuples) {
        engine::AnimationPlayer* player = pair.AnimationPlayer.Get();
        engine::AnimationState* state =
            player != nullptr ? player->Play(pair.ClipTransition) : nullptr;
        // A pair without a player or a resulting state is skipped; the remaining pairs still play.
        if (state == nullptr) {
            continue;
        }
        state->SetNormalizedTime(0.0f);
        // The whole graph stops at the clip's end, so it holds the last pose.
        state->SetEndEvent([held = engine::Ref<engine::AnimationPlayer>(player)] {
            // The reference is resolved again when the clip ends, since the player may be gone by
            // then.
            if (engine::AnimationPlayer* ended = held.Get()) {
                ended->SetPaused(true);
            }
        });
    }
}

}  // namespace game
