#pragma once

#include "engine/scene/Component.h"

namespace game {

// Race-event cells that the UI widget pool hands out; their screen fills them in.
class RaceEventBoxWidget final : public engine::Component {};

}  // namespace game
