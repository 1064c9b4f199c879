#include "config/records/MergeRulesConfig.h"

namespace game {

void MergeRule::Describe(engine::Schema<MergeRule>& s) {
    s.Field("quality", &MergeRule::quality);
}

void MergeRulesConfig::Describe(engine::Schema<MergeRulesConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("result", &MergeRulesConfig::result);
    s.Field("firstItemQuality", &MergeRulesConfig::firstItemQuality);
    s.Field("mergeQualites", &MergeRulesConfig::mergeQualites);
}

}  // namespace game
