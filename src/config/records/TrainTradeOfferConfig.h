#pragma once

#include <string>
#include <vector>

#include "config/records/ResourcePack.h"
#include "config/records/TradeOffers.h"
#include "engine/assets/NamedAsset.h"
#include "engine/schema/Schema.h"

namespace game {

// One possible line-up of a train day: one offer per tier, in order.
struct TrainTradeContainer {
    std::vector<TradeTier> tiers;

    static void Describe(engine::Schema<TrainTradeContainer>& s);
};

// A trade the train can offer; each offer asks `maxRequirements` of the possible requirements.
struct TrainTrade {
    std::string identifier;
    std::string id;
    ResourcePack reward;
    TradeTier tier = TradeTier::Tier1;
    int tradeDuration = 0;
    int maxRequirements = 0;
    std::vector<ResourcePack> requirements;

    static void Describe(engine::Schema<TrainTrade>& s);
};

// "Train Trade Offers Config": every train trade and the possible daily line-ups.
class TrainTradeOfferConfig : public engine::NamedAsset {
public:
    std::vector<TrainTrade> trainTrades;  // "TrainTrade" in the asset
    std::vector<TrainTradeContainer> TrainTradeContainers;

    // The first trade with the identifier, or null.
    const TrainTrade* FindTrade(const std::string& identifier) const;

    static void Describe(engine::Schema<TrainTradeOfferConfig>& s);
};

}  // namespace game
