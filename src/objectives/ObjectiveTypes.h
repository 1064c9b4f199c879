#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers the objective components under their class names, so scene files can name them.
void RegisterObjectiveTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
