#pragma once

#include "config/records/TradeOffers.h"
#include "foundation/contracts/hub/StaticNpc.h"

namespace game {

// The hub trader NPC: the trader itself or the train.
class Trader : public StaticNpc {
public:
    TradeType tradeType = TradeType::Trader;  // set in the scene
};

}  // namespace game
