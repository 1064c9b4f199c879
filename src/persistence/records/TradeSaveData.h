#pragma once

#include <vector>

#include "config/records/TradeOffers.h"
#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

// The stored form of one started trade.
struct TradeSaveData {
    NullableText identifierTrade;
    NullableText offerResourceKey;
    TradeType tradeType = TradeType::Trader;
    TradeTier tradeTier = TradeTier::Tier1;
    int offerResourceAmount = 0;
    std::vector<ResourceInfo> requiredResources;
    int tradeDuration = 1800;
    // A saved date text.
    NullableText startTime;

    static void Describe(engine::Schema<TradeSaveData>& s);
};

}  // namespace game
