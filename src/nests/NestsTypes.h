#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The nest components that templates place.
void RegisterNestsTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
