#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The loot drop components, for templates and scene files.
void RegisterEconomyTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
