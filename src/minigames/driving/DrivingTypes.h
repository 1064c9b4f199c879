#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The driving scenes' parts, clips and shake presets for scene files and the catalog; also
// registers the crowd shader.
void RegisterDrivingTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
