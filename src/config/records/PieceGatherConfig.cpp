#include "config/records/PieceGatherConfig.h"

namespace game {

void PieceGatherConfig::Describe(engine::Schema<PieceGatherConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("id", &PieceGatherConfig::id);
}

}  // namespace game
