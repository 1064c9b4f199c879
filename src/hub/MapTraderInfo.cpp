/*
 * Extends the NPC marker's setup with a choice between two labels by trade type, and switches a
 * notification object on request. The base Setup runs first, so the NPC and icon are set even for
 * a non-trader.
 */
#include "hub/MapTraderInfo.h"

#include "economy/trading/Trader.h"

namespace game {

void MapTraderInfo::Describe(engine::Schema<MapTraderInfo>& s) {
    s.Base<MapStaticNpcInfo>();
    s.Field("traderLabel", &MapTraderInfo::traderLabel);
    s.Field("trainLabel", &MapTraderInfo::trainLabel);
    s.Field("notification", &MapTraderInfo::notification);
}

void MapTraderInfo::Setup(StaticNpc& npc) {
    MapStaticNpcInfo::Setup(npc);
    const auto* trader = dynamic_cast<const Trader*>(&npc);
    // An NPC that is not a Trader leaves both labels as they were.
    if (trader == nullptr) {
        return;
    }
    if (engine::GameObject* label = traderLabel.Get()) {
        label->SetActive(trader->tradeType == TradeType::Trader);
    }
    if (engine::GameObject* label = trainLabel.Get()) {
        label->SetActive(trader->tradeType == TradeType::Train);
    }
}

void MapTraderInfo::SetTradesNotificationActive(bool active) {
    if (engine::GameObject* dot = notification.Get()) {
        dot->SetActive(active);
    }
}

}  // namespace game
