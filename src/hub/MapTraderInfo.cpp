#include "hub/MapTraderInfo.h"

#include "economy/trading/Trader.h"

namespace game {

void MapTraderInfo::Setup(StaticNpc& npc) {
    MapStaticNpcInfo::Setup(npc);
    const auto* trader = dynamic_cast<const Trader*>(&npc);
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

}  // namespace game
