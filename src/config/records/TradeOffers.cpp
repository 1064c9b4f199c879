#include "config/records/TradeOffers.h"

namespace game {

void TradeOffersConfig::Describe(engine::Schema<TradeOffersConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("TradeOffersOptions", &TradeOffersConfig::TradeOffersOptions);
}

}  // namespace game
