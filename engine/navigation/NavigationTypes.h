#pragma once

#include "engine/schema/TypeRegistry.h"

namespace engine {

// The navigation components, for scene files.
void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace engine
