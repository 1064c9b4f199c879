#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers the components of the project's own templates that no other registration names:
// the diagnosis overlay, still a stand-in of its subsystem.
void RegisterProjectTemplateTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
