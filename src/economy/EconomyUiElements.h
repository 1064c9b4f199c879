#pragma once

#include "economy/trading/Trader.h"
#include "economy/ui/TraderFloatingExpandingWidget.h"
#include "economy/ui/TraderOfferWidget.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// Trade and NPC UI elements that the UI factory creates free; their pools and callers touch
// only their objects.
class MerchantFloatingExpandingWidget final : public engine::Component {};

}  // namespace game
