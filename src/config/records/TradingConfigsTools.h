#pragma once

#include <optional>
#include <vector>

#include "config/records/ResourceLookup.h"
#include "config/records/TradeOffers.h"

namespace game {

// Remote overrides and clean-up of the configured trade offers.
namespace TradingConfigsTools {

// Each override changes the offer of its id; a failure (no such offer, an unknown resource
// key) is logged and changes nothing of that offer.
std::vector<std::optional<TradeOffer>>& ApplyTradeOffersConfigRemoteOverride(
    std::vector<std::optional<TradeOffer>>& offers,
    const std::vector<TradeOfferOverride>& overrides, const ResourceLookup& lookup);

// Drops null offers, then the cost packs that are null or name no resource.
std::vector<TradeOffer> RemoveNulls(std::vector<std::optional<TradeOffer>>& offers);

}  // namespace TradingConfigsTools

}  // namespace game
