#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The expedition registration in four units, so none instantiates every schema: the map, its
// places and spawn points, then the boss choice and rewards, then the chests.
void RegisterExpeditionMapTypes(engine::TypeRegistry& types);
void RegisterExpeditionBossTypes(engine::TypeRegistry& types);
// The world chests and the gamble chests' parts.
void RegisterExpeditionChestTypes(engine::TypeRegistry& types);

}  // namespace game
