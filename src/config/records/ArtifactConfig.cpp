/*
 * Binds an artifact's kind, slot kind, texts and status list to their data keys, on top of what
 * NamedAsset describes.
 */
#include "config/records/ArtifactConfig.h"

namespace game {

void ArtifactConfig::Describe(engine::Schema<ArtifactConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("TypeId", &ArtifactConfig::TypeId);
    s.Field("SlotTypeId", &ArtifactConfig::SlotTypeId);
    s.Field("Name", &ArtifactConfig::Name);
    s.Field("Description", &ArtifactConfig::Description);
    s.Field("StatusSetups", &ArtifactConfig::StatusSetups);
}

}  // namespace game
