#pragma once

#include "engine/scene/Component.h"

namespace game {

// The metal detector's widget, handed out by the UI widget pool.
class MetalDetectorWidget final : public engine::Component {};

}  // namespace game
