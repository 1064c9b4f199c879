#pragma once

#include "engine/scene/Component.h"

namespace game {

// Trinket rows that the UI widget pool hands out; their screens fill them in.
class TrinketsGridWidget final : public engine::Component {};
class TrinketBonusWidget final : public engine::Component {};
class TrinketsCostWidget final : public engine::Component {};

}  // namespace game
