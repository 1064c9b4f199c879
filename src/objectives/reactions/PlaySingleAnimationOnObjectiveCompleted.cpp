/*
 * Plays a clip for a completed objective and remembers that it did. Construction asks for the end
 * pose, the completion event for the full clip, and a later enabling repeats the end pose through
 * the remembered flag.
 */
#include "objectives/reactions/PlaySingleAnimationOnObjectiveCompleted.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "objectives/Objective.h"

namespace game {

void PlaySingleAnimationOnObjectiveCompleted::Describe(
    engine::Schema<PlaySingleAnimationOnObjectiveCompleted>& s) {
    s.Field("id", &PlaySingleAnimationOnObjectiveCompleted::id);
    s.Field("clip", &PlaySingleAnimationOnObjectiveCompleted::clip);
    s.Field("animationPlayer", &PlaySingleAnimationOnObjectiveCompleted::animationPlayer);
}

void PlaySingleAnimationOnObjectiveCompleted::OnEnable() {
    // Before the first play the flag is false, so enabling the object shows nothing.
    if (isPlayed_) {
        Play(true);
    }
}

void PlaySingleAnimationOnObjectiveCompleted::OnObjectiveCompleted(Objective& objective) {
    if (objective.Id() == id) {
        TryPlay(false);
    }
}

void PlaySingleAnimationOnObjectiveCompleted::TryPlay(bool instant) {
    if (Completed(id)) {
        // The object may be off in the scene, so it is switched on before its clip is played.
        gameObject()->SetActive(true);
        Play(instant);
    }
}

void PlaySingleAnimationOnObjectiveCompleted::Play(bool instant) {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (!Completed(id) || player == nullptr) {
        return;
    }
    // A play continues a state that is still playing; the time is set after it.
    if (engine::AnimationState* state = player->Play(clip)) {
        // Instant play jumps to 1, the end of the clip; otherwise it starts from 0.
        state->SetNormalizedTime(instant ? 1.0f : 0.0f);
    }
    isPlayed_ = true;
}

}  // namespace game
