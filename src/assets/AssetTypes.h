#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers the pool components under their class names, so scene files and copies of live
// objects know them. Safe to call more than once.
void RegisterAssetTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
