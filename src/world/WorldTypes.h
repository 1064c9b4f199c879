#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The map and world-object components, for templates and scene files.
void RegisterWorldTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
