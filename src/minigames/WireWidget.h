#pragma once

#include "engine/scene/Component.h"

namespace game {

// One wire end of the wire mini-game, handed out by the UI widget pool for either side.
class WireWidget final : public engine::Component {};

}  // namespace game
