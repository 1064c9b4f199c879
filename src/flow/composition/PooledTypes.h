#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers the pooled widgets, effect areas, projectiles, birds and treasure holes under their
// class names, so their templates can place them. Safe to call more than once.
void RegisterPooledTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
