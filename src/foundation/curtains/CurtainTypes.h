#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers the curtain components under their class names, so their templates can name
// them. Safe to call more than once.
void RegisterCurtainTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
