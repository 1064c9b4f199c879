#pragma once

#include "engine/scene/Component.h"

namespace game {

// A closed chest placed in the world; its owner registers it while it can be opened.
class WorldChest : public engine::Component {};

}  // namespace game
