#include "config/records/OfferConfig.h"

namespace game {

void OfferConfig::Describe(engine::Schema<OfferConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("offerType", &OfferConfig::offerType);
}

}  // namespace game
