#include "config/records/ArtifactConfig.h"

namespace game {

void ArtifactConfig::Describe(engine::Schema<ArtifactConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("TypeId", &ArtifactConfig::TypeId);
}

}  // namespace game
