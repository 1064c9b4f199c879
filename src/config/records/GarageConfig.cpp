/*
 * Describes the nested garage records, from the config through levels to objectives, and compares
 * two objectives by value.
 */
#include "config/records/GarageConfig.h"

#include <algorithm>

namespace game {

bool CarLevelObjectivesConfig::SameAs(const CarLevelObjectivesConfig& other) const {
    // The cheap number comparisons come first and stop the test early. Passing both end iterators
    // makes lists of different length unequal, so two packs against three give false without
    // reading past the shorter list. The same packs in another order also count as different.
    return reward == other.reward && carVisualsIndex == other.carVisualsIndex &&
           objectiveDurationInSeconds == other.objectiveDurationInSeconds &&
           std::equal(requiredResources.begin(), requiredResources.end(),
                      other.requiredResources.begin(), other.requiredResources.end(),
                      [](const ResourcePack& a, const ResourcePack& b) { return a.Equals(b); });
}

void CarLevelObjectivesConfig::Describe(engine::Schema<CarLevelObjectivesConfig>& s) {
    s.Field("reward", &CarLevelObjectivesConfig::reward);
    s.Field("carVisualsIndex", &CarLevelObjectivesConfig::carVisualsIndex);
    s.Field("objectiveDurationInSeconds", &CarLevelObjectivesConfig::objectiveDurationInSeconds);
    s.Field("requiredResources", &CarLevelObjectivesConfig::requiredResources);
}

void CarLevelConfig::Describe(engine::Schema<CarLevelConfig>& s) {
    s.Field("objectives", &CarLevelConfig::objectives);
}

void GarageConfig::Describe(engine::Schema<GarageConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("carLevels", &GarageConfig::carLevels);
}

}  // namespace game
