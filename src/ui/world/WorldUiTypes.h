#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The world dialog and the health bar colour asset, for scene files and the catalog.
void RegisterWorldUiTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
