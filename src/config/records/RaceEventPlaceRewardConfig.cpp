/*
 * Describes a race place's reward record to the schema: the place and its list of reward packs.
 */
#include "config/records/RaceEventPlaceRewardConfig.h"

namespace game {

void RaceEventPlaceRewardConfig::Describe(engine::Schema<RaceEventPlaceRewardConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("typeId", &RaceEventPlaceRewardConfig::typeId);
    s.Field("rewards", &RaceEventPlaceRewardConfig::rewards);
}

}  // namespace game
