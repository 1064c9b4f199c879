#pragma once

#include "engine/scene/Component.h"
#include "shop/EquipmentPackReward.h"
#include "ui/widgets/RewardPackTiles.h"

namespace game {

// Pack buttons and reward items that the UI widget pool hands out; their screens fill them
// in.
class EnhancerPackButton final : public engine::Component {};
class EnhancerPacksWidget final : public engine::Component {};
class ExpeditionPackButton final : public engine::Component {};

}  // namespace game
