#pragma once

#include "engine/scene/Component.h"

namespace game {

// The floating widget of the enhancer NPC; created free by the UI factory.
class EnhancerFloatingExpandingWidget final : public engine::Component {};

}  // namespace game
