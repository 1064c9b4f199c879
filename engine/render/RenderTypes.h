#pragma once

#include "engine/schema/TypeRegistry.h"

namespace engine {

// Textures and meshes as catalog records, and the skinned mesh renderer for templates.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
