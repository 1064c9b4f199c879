#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The world dialog, the health bar colour asset and the small text controls, for scene files
// and the catalog.
void RegisterWorldUiTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
