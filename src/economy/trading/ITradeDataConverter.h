#pragma once

#include <optional>
#include <vector>

#include "economy/trading/TradeData.h"
#include "persistence/records/TradeSaveData.h"

namespace game {

// Turns offers and saved trades into live trades and back.
class ITradeDataConverter {
public:
    virtual ~ITradeDataConverter() = default;
    // Each offer as an unstarted trade, in order.
    virtual std::vector<TradeData> ConvertToTradeData(const std::vector<TradeOffer>& offers) = 0;
    // The saved trade with its reward and price looked up by key, its start kept; nothing
    // (logged) when a resource has no configuration, so the record stays saved untouched.
    virtual std::optional<TradeData> ToTradeData(const TradeSaveData& saved) = 0;
    virtual TradeSaveData ToTradeSaveData(const TradeData& trade) = 0;
};

}  // namespace game
