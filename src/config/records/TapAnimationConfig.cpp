#include "config/records/TapAnimationConfig.h"

namespace game {

void TapAnimationConfig::Describe(engine::Schema<TapAnimationConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("id", &TapAnimationConfig::id);
    s.Field("viewTemplate", &TapAnimationConfig::viewTemplate);
    s.Field("tutorialText", &TapAnimationConfig::tutorialText);
}

}  // namespace game
