#pragma once

#include "engine/core/Event.h"

namespace game {

class ActorEnemy;
class EnemyConfig2;
class IActorHealth;
class ICombat;

// A boss's health as a bar shows it: empty when its maximum is not positive.
float BossHealthRatio(const IActorHealth* health);

// The parts of a registered enemy the boss pieces follow; none when it is no boss.
struct BossParts {
    const ActorEnemy* actor = nullptr;
    IActorHealth* health = nullptr;
    ICombat* combat = nullptr;
    const EnemyConfig2* config = nullptr;
};
BossParts BossPartsOf(ActorEnemy& enemy);

}  // namespace game
