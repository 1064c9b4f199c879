#pragma once

namespace game {

class ActorEnemy;

// Switches an encounter enemy's combat and navigation parts together, so it neither picks
// targets nor walks while it is being staged.
void SetEnemyFighting(ActorEnemy& enemy, bool fighting);

}  // namespace game
