#pragma once

#include <optional>
#include <vector>

#include "config/records/TrainTradeOfferConfig.h"

namespace game {

// `maxRequirements` distinct requirement indices in drawing order. A trade asking for more
// than its table holds draws the whole table (logged), since no distinct index would be left.
std::vector<int> GetRequirements(const TrainTrade& trade);

// The train offer of the trade with the requirements at the indices (drawn when not given),
// in index order; the objectives come from the template offer.
TradeOffer MakeTrainOffer(const TradeOffer& templateOffer, const TrainTrade& trade,
                          std::optional<std::vector<int>> indices = std::nullopt);

}  // namespace game
