#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The actor parts and the status owner, for templates and scene files.
void RegisterCombatTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
