#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The damage and status components that scene files and templates place.
void RegisterDamageTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
