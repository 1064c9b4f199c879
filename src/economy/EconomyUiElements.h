#pragma once

#include "economy/trading/Trader.h"
#include "economy/ui/TraderOfferWidget.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// Trade and NPC UI elements that the UI factory creates free; their pools and callers touch
// only their objects.
// Floats over a trader; it keeps the trader it follows and the player distance within which it
// expands.
class TraderFloatingExpandingWidget final : public engine::Component {
public:
    static void Describe(engine::Schema<TraderFloatingExpandingWidget>&) {}
    void Setup(Trader& trader, float expandDistance) {
        trader_ = &trader;
        expandDistance_ = expandDistance;
    }
    Trader* Followed() const { return trader_.Get(); }
    float ExpandDistance() const { return expandDistance_; }

private:
    engine::Ref<Trader> trader_;
    float expandDistance_ = 0.0F;
};
class MerchantFloatingExpandingWidget final : public engine::Component {};

}  // namespace game
