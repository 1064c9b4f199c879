#pragma once

#include "engine/scene/Component.h"

namespace game {

// Trade and NPC UI elements that the UI factory creates free; their pools and callers touch
// only their objects.
class TraderOfferWidget : public engine::Component {};
class TrainOfferWidget final : public TraderOfferWidget {};
class TraderFloatingExpandingWidget final : public engine::Component {};
class MerchantFloatingExpandingWidget final : public engine::Component {};

}  // namespace game
