#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The items components that scene files and templates place.
void RegisterItemsTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
