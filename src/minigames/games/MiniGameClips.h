#pragma once

#include "engine/animation/ClipTransition.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

// Plays the clip on the player; a missing player or clip plays nothing.
void PlayClip(engine::AnimationPlayer* player, const engine::ClipTransition& clip);
// Seconds one play of the clip takes; 0 without a clip.
float ClipLength(const engine::ClipTransition& clip);

}  // namespace game
