#pragma once

#include <vector>

#include "config/records/TradeOffers.h"
#include "engine/core/Event.h"

namespace game {

// Decides what each partner offers now; trades already running are not offered again.
class ITradeOffersCreator {
public:
    virtual ~ITradeOffersCreator() = default;
    // The current offers of the partner, rebuilt when asked to refresh or when none are held.
    // For the train a due daily reset draws the day's line-up first.
    virtual std::vector<TradeOffer> GetTradeOffers(TradeType type, bool refresh) = 0;
    // Raised after a train reset drew a new line-up.
    virtual engine::Event<>& OnTrainOffersRefresh() = 0;
};

}  // namespace game
