#pragma once

namespace game {

class ActorEnemy;

// A scripted zombie waits idle and harmless (its behaviour stopped, not damageable, its combat
// off) until it is made ready to fight.
void SetEnemyReady(ActorEnemy& enemy, bool ready);

}  // namespace game
