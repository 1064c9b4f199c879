#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers the scene root components, and the light they point at, under their class names,
// so scene files can name them. Safe to call more than once.
void RegisterSceneTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
