#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The modular popup kinds, their display, bridge and handlers, for scene files and templates.
void RegisterPopupTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
