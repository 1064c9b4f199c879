#include "config/records/TrainTradeOfferConfig.h"

#include <algorithm>

namespace game {

void TrainTradeContainer::Describe(engine::Schema<TrainTradeContainer>& s) {
    s.Field("tiers", &TrainTradeContainer::tiers);
}

void TrainTrade::Describe(engine::Schema<TrainTrade>& s) {
    s.Field("identifier", &TrainTrade::identifier);
    s.Field("id", &TrainTrade::id);
    s.Field("reward", &TrainTrade::reward);
    s.Field("tier", &TrainTrade::tier);
    s.Field("tradeDuration", &TrainTrade::tradeDuration);
    s.Field("maxRequirements", &TrainTrade::maxRequirements);
    s.Field("requirements", &TrainTrade::requirements);
}

const TrainTrade* TrainTradeOfferConfig::FindTrade(const std::string& identifier) const {
    auto found = std::find_if(trainTrades.begin(), trainTrades.end(), [&](const TrainTrade& trade) {
        return trade.identifier == identifier;
    });
    return found == trainTrades.end() ? nullptr : &*found;
}

void TrainTradeOfferConfig::Describe(engine::Schema<TrainTradeOfferConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("TrainTrade", &TrainTradeOfferConfig::trainTrades);
    s.Field("TrainTradeContainers", &TrainTradeOfferConfig::TrainTradeContainers);
}

}  // namespace game
