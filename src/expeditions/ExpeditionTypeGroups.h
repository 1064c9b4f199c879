#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The expedition registration in three units, so none instantiates every schema: the map, its
// places and spawn points, then the boss choice and rewards.
void RegisterExpeditionMapTypes(engine::TypeRegistry& types);
void RegisterExpeditionBossTypes(engine::TypeRegistry& types);

}  // namespace game
