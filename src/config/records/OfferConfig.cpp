#include "config/records/OfferConfig.h"

namespace game {

void OfferConfig::Describe(engine::Schema<OfferConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("offerType", &OfferConfig::offerType);
    s.Field("isExpandableOffer", &OfferConfig::isExpandableOffer);
    s.Field("expandableOfferPrefab", &OfferConfig::expandableOfferPrefab);
}

}  // namespace game
