#pragma once

#include "config/balance/EnemyType.h"

namespace game {

// A maximum health below 1 would leave an enemy that can neither be hit nor die (and so never
// drops its loot): it is raised to 1, with an error naming the kind.
int ClampedMaxHealth(int maxHealth, EnemyType kind);

}  // namespace game
