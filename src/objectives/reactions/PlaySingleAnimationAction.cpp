/*
 * Plays one clip on one player for outside callers, either normally or moved straight to its end;
 * without a player both calls do nothing.
 */
#include "objectives/reactions/PlaySingleAnimationAction.h"

#include "engine/animation/AnimationPlayer.h"

namespace game {

void PlaySingleAnimationAction::Describe(engine::Schema<PlaySingleAnimationAction>& s) {
    s.Field("clip", &PlaySingleAnimationAction::clip);
    s.Field("animationPlayer", &PlaySingleAnimationAction::animationPlayer);
}

void PlaySingleAnimationAction::Trigger() {
    if (engine::AnimationPlayer* player = animationPlayer.Get()) {
        player->Play(clip);
    }
}

void PlaySingleAnimationAction::Complete() {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (engine::AnimationState* state = player != nullptr ? player->Play(clip) : nullptr) {
        // Normalized time runs from 0 to 1 over the clip, so 1 is its last pose whatever its
        // length.
        state->SetNormalizedTime(1.0f);
    }
}

}  // namespace game
