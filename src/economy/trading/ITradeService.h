#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/records/ResourcePack.h"
#include "economy/trading/TradeData.h"
#include "engine/core/Event.h"

namespace game {

// The timed trades of the trader and the train. A start pays the price at once and stamps the
// server time; the trade completes once its duration has passed and is claimed for the reward.
// Every change needs the server-time connection and does nothing without it; queries always
// answer. A change saves the trades and the inventory together, in one save pass.
class ITradeService {
public:
    virtual ~ITradeService() = default;

    // After every start, claim and forced finish.
    virtual engine::Event<const TradeData&>& OnTradeStateChanged() = 0;
    virtual engine::Event<const TradeOffer&>& OnTradeClaimed() = 0;
    // Only when CanStartTrade holds: pays every pack and stamps the trade's start time.
    virtual void StartTrade(TradeData& trade) = 0;
    // Back-dates a running trade so that it is completed now; an unstarted trade is refused,
    // since finishing it would grant a reward never paid for.
    virtual void ForceFinishTrade(TradeData& trade) = 0;
    // Moves a running trade's start (a paid skip's new start, "yyyy/MM/dd HH:mm:ss" or
    // "MM/dd/yyyy HH:mm:ss") and saves it at once; the trade gets the saved form.
    virtual void SetTradeStartTime(TradeData& trade, const std::string& startTime) = 0;
    // Only a saved, completed trade: grants the reward and returns what to present (the drawn
    // scraps, else one pack of the reward); nothing otherwise.
    virtual std::optional<std::vector<ResourcePack>> ClaimTrade(const TradeData& trade) = 0;
    virtual bool IsTradeCompleted(const TradeData& trade) = 0;
    virtual bool IsTradeInProgress(const TradeData& trade) = 0;
    // Connected, not already saved and every pack affordable.
    virtual bool CanStartTrade(const TradeData& trade) = 0;
    // The first trader trade rewarding the resource, started or not.
    virtual std::optional<TradeData> TryGetTradeWithResourceReward(const std::string& key) = 0;
    // Trader then train trades rewarding the resource that are not running.
    virtual bool TryGetTradesWithResourceReward(const std::string& key,
                                                std::vector<TradeData>& trades) = 0;
    // The saved trades of the partner in saved order, then its current offers.
    virtual std::vector<TradeData> GetTrades(TradeType type) = 0;
    virtual bool CompletedTradesExist(TradeType type) = 0;
    virtual engine::Event<const TradeData&>& OnTradeStarted() = 0;
    virtual engine::Event<const TradeData&>& OnTradeCompleted() = 0;
};

}  // namespace game
