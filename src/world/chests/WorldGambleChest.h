#pragma once

#include "engine/scene/Component.h"

namespace game {

// A chest whose rewards are drawn when it opens; registered while it is enabled.
class WorldGambleChest : public engine::Component {};

}  // namespace game
