#include "config/records/FeatureUnlockConfig.h"

namespace game {

void FeatureUnlockConfig::Describe(engine::Schema<FeatureUnlockConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("typeId", &FeatureUnlockConfig::typeId);
}

}  // namespace game
