#pragma once

#include "engine/scene/Component.h"

namespace game {

// A row of the diagnosis overlay, handed out by the UI widget pool.
class DiagnosisBlockWidget final : public engine::Component {};

}  // namespace game
