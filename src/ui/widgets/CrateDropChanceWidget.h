#pragma once

#include "engine/scene/Component.h"

namespace game {

// One drop-chance row of a crate's info panel, handed out by the UI widget pool.
class CrateDropChanceWidget final : public engine::Component {};

}  // namespace game
