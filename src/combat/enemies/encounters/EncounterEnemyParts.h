#pragma once

#include <functional>
#include <string_view>

namespace engine {
struct ClipTransition;
class GameObject;
}  // namespace engine

namespace game {

class ActorEnemy;

// Switches an encounter enemy's combat and navigation parts together, so it neither picks
// targets nor walks while it is being staged.
void SetEnemyFighting(ActorEnemy& enemy, bool fighting);

// An info line of the encounter's progress, named after its scene object, so a run's log
// shows where an encounter fired.
void LogEncounterStep(const engine::GameObject& encounter, std::string_view step);

// Plays the clip on the enemy and runs `then` once: when the clip ends, or after the clip's
// length in real time, since the enemy's own locomotion may cut the clip short (or the enemy be
// gone) and its end would never come.
void PlayClipThen(ActorEnemy& enemy, const engine::ClipTransition& clip,
                  std::function<void()> then);

}  // namespace game
