#pragma once

#include "foundation/contracts/player/IPlayerSpawnStrategyFactory.h"
#include "foundation/utils/ContainerFactory.h"

namespace game {

// Makes every strategy through the player gameplay container: a new one on each call.
using PlayerSpawnStrategyFactory = ContainerFactory<IPlayerSpawnStrategyFactory>;

}  // namespace game
