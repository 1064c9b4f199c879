#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers what the scenes' screen UI is made of under its class names, so scene files and
// templates can lay it out: the canvas pieces, the UI manager with its dialogs parent,
// buttons, the dialogs the game states open, the cloud and account dialogs and the circuit-board
// widgets.
void RegisterSceneUiTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
