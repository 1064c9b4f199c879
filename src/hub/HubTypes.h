#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The hub's scene types, by the names scene files use.
void RegisterHubTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
