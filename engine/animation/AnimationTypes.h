#pragma once

#include "engine/schema/TypeRegistry.h"

namespace engine {

// The animation clip asset type and the animation components, for catalogs and scene files.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
