#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The mini-games' starters, dialogs, boards and widgets for scene files and templates.
void RegisterMiniGamesTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
