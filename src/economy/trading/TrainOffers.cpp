/*
 * Picks which requirements a train trade asks for and builds the trade offer from them.
 * MakeTrainOffer takes indices from the caller, or lets GetRequirements draw them, turns them into
 * resource packs and stores the list in the offer, so the same selection can be passed in again
 * later.
 */
#include "economy/trading/TrainOffers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/random/Random.h"

namespace game {

std::vector<int> GetRequirements(const TrainTrade& trade) {
    const int tableLength = static_cast<int>(trade.requirements.size());
    int count = std::max(trade.maxRequirements, 0);
    // The cap also lets the loop below end: with 5 asked of a table of 3, no fourth distinct index
    // would turn up. An empty table gives a count of 0 and nothing is drawn.
    if (count > tableLength) {
        engine::log::Error("TrainTrade \"" + trade.identifier + "\" asks for " +
                           std::to_string(count) + " requirements of " +
                           std::to_string(tableLength) + "; all of them are drawn");
        count = tableLength;
    }
    std::vector<int> drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(drawn.size()) < count) {
        const int index = engine::Random::Range(0, tableLength);
        // A repeated index is thrown away and drawn again, so the list grows only by new ones.
        if (std::find(drawn.begin(), drawn.end(), index) == drawn.end()) {
            drawn.push_back(index);
        }
    }
    return drawn;
}

TradeOffer MakeTrainOffer(const TradeOffer& templateOffer, const TrainTrade& trade,
                          std::optional<std::vector<int>> indices) {
    if (!indices) {
        indices = GetRequirements(trade);
    }
    TradeOffer offer;
    // Packs follow the order of the list: {2, 0} puts requirement 2 first.
    for (int index : *indices) {
        if (index >= 0 && index < static_cast<int>(trade.requirements.size())) {
            offer.requiredResourcePacks.emplace_back(trade.requirements[index]);
        } else {
            engine::log::Error("TrainTrade \"" + trade.identifier + "\" has no requirement " +
                               std::to_string(index) + "; it is left out");
        }
    }
    offer.identifierName = trade.identifier;
    offer.tradeType = TradeType::Train;
    offer.tradeTier = trade.tier;
    offer.id = trade.id;
    offer.offerResource = trade.reward.resource;
    offer.offerResourceAmount = trade.reward.amount;
    offer.requiresObjectivesGUIDs = templateOffer.requiresObjectivesGUIDs;
    offer.tradeDuration = trade.tradeDuration;
    // Moved last, since the loop above still reads the list.
    offer.uniqueRequirements = std::move(*indices);
    return offer;
}

}  // namespace game
