#include "config/records/TapAnimationConfig.h"

namespace game {

void TapAnimationConfig::Describe(engine::Schema<TapAnimationConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("id", &TapAnimationConfig::id);
}

}  // namespace game
