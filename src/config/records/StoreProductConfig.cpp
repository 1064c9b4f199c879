#include "config/records/StoreProductConfig.h"

namespace game {

void StoreProductConfig::Describe(engine::Schema<StoreProductConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("type", &StoreProductConfig::type);
}

}  // namespace game
