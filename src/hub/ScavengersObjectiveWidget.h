#pragma once

#include "engine/scene/Component.h"

namespace game {

// A scavengers' objective row that the UI widget pool hands out; its screen fills it in.
class ScavengersObjectiveWidget final : public engine::Component {};

}  // namespace game
