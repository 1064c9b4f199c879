#pragma once

#include "economy/ui/ItemRequirementWidget.h"
#include "economy/ui/RewardPackWidget.h"
#include "engine/scene/Component.h"

namespace game {

// Requirement rows, converter entries and world widgets, merchant buttons and reward rows that the
// UI widget pool hands out; their screens fill them in.
class CourierConverterWidget : public engine::Component {};
class CourierResourceConverterWidget final : public CourierConverterWidget {};
class CourierProduceConverterWidget final : public CourierConverterWidget {};
class ConverterFloatingWidget : public engine::Component {};
class ResourceConverterFloatingWidget final : public ConverterFloatingWidget {};
class ProduceConverterFloatingWidget final : public ConverterFloatingWidget {};
class AutoProduceConverterFloatingWidget final : public ConverterFloatingWidget {};
class ShopButtonMerchant final : public engine::Component {};
class MerchantBuyCashWidget final : public engine::Component {};

}  // namespace game
