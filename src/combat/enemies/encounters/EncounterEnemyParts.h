#pragma once

#include <functional>

namespace engine {
struct ClipTransition;
}  // namespace engine

namespace game {

class ActorEnemy;

// Switches an encounter enemy's combat and navigation parts together, so it neither picks
// targets nor walks while it is being staged.
void SetEnemyFighting(ActorEnemy& enemy, bool fighting);

// Plays the clip on the enemy and runs `then` once: when the clip ends, or after the clip's
// length in real time, since the enemy's own locomotion may cut the clip short (or the enemy be
// gone) and its end would never come.
void PlayClipThen(ActorEnemy& enemy, const engine::ClipTransition& clip,
                  std::function<void()> then);

}  // namespace game
