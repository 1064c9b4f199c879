#pragma once

#include "engine/animation/ClipTransition.h"

namespace engine {
class AnimationPlayer;
class GameObject;
}  // namespace engine

namespace game {

// Plays the clip on the player; a missing player or clip plays nothing.
void PlayClip(engine::AnimationPlayer* player, const engine::ClipTransition& clip);
// Seconds one play of the clip takes; 0 without a clip.
float ClipLength(const engine::ClipTransition& clip);
// Shows a game's completed window and plays its clip; the seconds to wait before the dialog's
// close clip: the window's clip less half a second, never below 0.
float ShowCompletedWindow(engine::GameObject* window, engine::AnimationPlayer* player,
                          const engine::ClipTransition& clip);
// Plays the clip; the seconds it takes.
float PlayForLength(engine::AnimationPlayer* player, const engine::ClipTransition& clip);

}  // namespace game
