#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The HUD's counters and header and the generic dialogs, for scene files and templates.
void RegisterHudTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
