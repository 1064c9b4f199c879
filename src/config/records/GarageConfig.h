#pragma once

#include <vector>

#include "config/records/ResourceLookup.h"
#include "config/records/ResourcePack.h"
#include "config/remote/CarLevelObjectivesOverride.h"
#include "engine/assets/NamedAsset.h"

namespace game {

struct CarLevelObjectivesConfig {
    int reward = 0;  // gears
    int carVisualsIndex = 0;
    int objectiveDurationInSeconds = 0;
    std::vector<ResourcePack> requiredResources;

    static void Describe(engine::Schema<CarLevelObjectivesConfig>& s) {
        s.Field("reward", &CarLevelObjectivesConfig::reward);
        s.Field("carVisualsIndex", &CarLevelObjectivesConfig::carVisualsIndex);
        s.Field("objectiveDurationInSeconds",
                &CarLevelObjectivesConfig::objectiveDurationInSeconds);
        s.Field("requiredResources", &CarLevelObjectivesConfig::requiredResources);
    }
};

struct CarLevelConfig {
    std::vector<CarLevelObjectivesConfig> objectives;

    static void Describe(engine::Schema<CarLevelConfig>& s) {
        s.Field("objectives", &CarLevelConfig::objectives);
    }
};

// The truck's levels and their delivery objectives.
class GarageConfig : public engine::NamedAsset {
public:
    std::vector<CarLevelConfig> carLevels;

    static void Describe(engine::Schema<GarageConfig>& s) {
        s.Base<engine::NamedAsset>();
        s.Field("carLevels", &GarageConfig::carLevels);
    }
};

namespace GarageConfigTools {

// Changes the objectives in place, override by override; a failed one is logged, keeping
// the duration and reward it had already written.
GarageConfig& ApplyGarageConfigOverride(GarageConfig& garageConfig,
                                        const std::vector<CarLevelObjectivesOverride>& overrides,
                                        const ResourceLookup& lookup);

}  // namespace GarageConfigTools

}  // namespace game
