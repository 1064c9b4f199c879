#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers what the scenes' screen UI is made of under its class names, so scene files and
// templates can lay it out: the canvas pieces with rectangles and the event system, the UI
// manager with its dialogs parent, buttons, the joystick, the dialogs the game states open, the
// settings stand-in, the cloud, account and connection dialogs and widgets and the circuit-board
// widgets.
void RegisterSceneUiTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

// The shop's and the live-ops screens, registered by the above.
void RegisterSceneShopUiTypes(engine::TypeRegistry& types);
void RegisterSceneLiveOpsUiTypes(engine::TypeRegistry& types);

}  // namespace game
