#include "config/records/TrinketConfig.h"

namespace game {

void TrinketConfig::Describe(engine::Schema<TrinketConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("type", &TrinketConfig::type);
}

}  // namespace game
