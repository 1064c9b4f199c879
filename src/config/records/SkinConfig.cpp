#include "config/records/SkinConfig.h"

namespace game {

void SkinConfig::Describe(engine::Schema<SkinConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("typeId", &SkinConfig::typeId);
    s.Field("offerPreviewAsset", &SkinConfig::offerPreviewAsset);
}

}  // namespace game
