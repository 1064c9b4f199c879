/*
 * Describes a piece collection to the schema. ResourceConfigs.h is included here because the
 * header only forward-declares ResourceConfig, the type observableResource refers to.
 */
#include "config/records/PieceGatherConfig.h"

#include "config/records/ResourceConfigs.h"

namespace game {

void PieceGatherConfig::Describe(engine::Schema<PieceGatherConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("id", &PieceGatherConfig::id);
    s.Field("observableResource", &PieceGatherConfig::observableResource);
    s.Field("viewTemplate", &PieceGatherConfig::viewTemplate);
    s.Field("targetPiecesAmount", &PieceGatherConfig::targetPiecesAmount);
}

}  // namespace game
