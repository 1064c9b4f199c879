#pragma once

#include "economy/ui/AutoProduceConverterFloatingWidget.h"
#include "economy/ui/CourierConverterWidget.h"
#include "economy/ui/CourierProduceConverterWidget.h"
#include "economy/ui/CourierResourceConverterWidget.h"
#include "economy/ui/ItemRequirementWidget.h"
#include "economy/ui/ProduceConverterFloatingWidget.h"
#include "economy/ui/ResourceConverterFloatingWidget.h"
#include "economy/ui/RewardPackWidget.h"
#include "engine/scene/Component.h"

namespace game {

// Requirement rows, converter entries and world widgets, merchant buttons and reward rows that the
// UI widget pool hands out; their screens fill them in.
class ShopButtonMerchant final : public engine::Component {};
class MerchantBuyCashWidget final : public engine::Component {};

}  // namespace game
