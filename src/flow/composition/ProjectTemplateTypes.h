#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers the components of the project's own templates that no other registration names:
// the diagnosis overlay and the sounds object, still stand-ins of their subsystems.
void RegisterProjectTemplateTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
