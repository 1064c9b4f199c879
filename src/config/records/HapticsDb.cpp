/*
 * Registers the two preset fields after those of the asset base.
 */
#include "config/records/HapticsDb.h"

namespace game {

void HapticsDb::Describe(engine::Schema<HapticsDb>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("lightImpact", &HapticsDb::lightImpact);
    s.Field("mediumImpact", &HapticsDb::mediumImpact);
}

}  // namespace game
