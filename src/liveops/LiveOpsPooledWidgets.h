#pragma once

#include "engine/scene/Component.h"

namespace game {

// Race-event and skins-pass cells that the UI widget pool hands out; their screens fill them
// in.
class RaceEventBoxWidget final : public engine::Component {};
class SkinsBattlepassLevelWidget final : public engine::Component {};

}  // namespace game
