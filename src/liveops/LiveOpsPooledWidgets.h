#pragma once

#include "engine/scene/Component.h"

namespace game {

// Battle-pass and race-event cells that the UI widget pool hands out; their
// screens fill them in.
class BattlepassRewardPreviewWidget final : public engine::Component {};
class RaceEventBoxWidget final : public engine::Component {};
class SkinsBattlepassLevelWidget final : public engine::Component {};

}  // namespace game
