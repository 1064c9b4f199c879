#pragma once

#include "engine/scene/Component.h"
#include "shop/EquipmentPackReward.h"
#include "ui/widgets/RewardPackTiles.h"

namespace game {

// Pack buttons and reward items that the UI widget pool hands out; their screens fill them
// in.
class SandwichOfferElementWidget final : public engine::Component {};
class SandwichOfferElementPreviewWidget final : public engine::Component {};

}  // namespace game
