/*
 * Pairs the eight members of a started trade with their stored names; TradesSaveData keeps two
 * lists of this type, so a changed name affects both ordinary and train trades.
 */
#include "persistence/records/TradeSaveData.h"

namespace game {

void TradeSaveData::Describe(engine::Schema<TradeSaveData>& s) {
    s.Field("identifierTrade", &TradeSaveData::identifierTrade);
    s.Field("offerResourceKey", &TradeSaveData::offerResourceKey);
    s.Field("tradeType", &TradeSaveData::tradeType);
    s.Field("tradeTier", &TradeSaveData::tradeTier);
    s.Field("offerResourceAmount", &TradeSaveData::offerResourceAmount);
    s.Field("requiredResources", &TradeSaveData::requiredResources);
    s.Field("tradeDuration", &TradeSaveData::tradeDuration);
    s.Field("startTime", &TradeSaveData::startTime);
}

}  // namespace game
