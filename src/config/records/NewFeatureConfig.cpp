/*
 * Describes a new-feature announcement to the schema: its number and its rewards picture, after
 * the NamedAsset base.
 */
#include "config/records/NewFeatureConfig.h"

namespace game {

void NewFeatureConfig::Describe(engine::Schema<NewFeatureConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("typeId", &NewFeatureConfig::typeId);
    s.Field("rewardsSprite", &NewFeatureConfig::rewardsSprite);
}

}  // namespace game
