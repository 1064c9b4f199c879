#pragma once

#include "foundation/utils/ContainerFactory.h"
#include "player/core/IPlayerRigStrategyFactory.h"

namespace game {

// Makes every rig strategy through the player core's container.
using PlayerRigStrategyFactory = ContainerFactory<IPlayerRigStrategyFactory>;

}  // namespace game
