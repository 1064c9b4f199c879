#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The player's components, for the player template and scene files.
void RegisterPlayerTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
