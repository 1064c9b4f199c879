#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The debug components that scenes and templates place.
void RegisterDebugTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
