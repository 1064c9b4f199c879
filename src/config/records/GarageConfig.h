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

    // Equal values and equal packs, in order.
    bool SameAs(const CarLevelObjectivesConfig& other) const;

    static void Describe(engine::Schema<CarLevelObjectivesConfig>& s);
};

struct CarLevelConfig {
    std::vector<CarLevelObjectivesConfig> objectives;

    static void Describe(engine::Schema<CarLevelConfig>& s);
};

// The truck's levels and their delivery objectives.
class GarageConfig : public engine::NamedAsset {
public:
    std::vector<CarLevelConfig> carLevels;

    static void Describe(engine::Schema<GarageConfig>& s);
};

namespace GarageConfigTools {

// Changes the objectives in place, override by override; a failed one is logged, keeping
// the duration and reward it had already written.
GarageConfig& ApplyGarageConfigOverride(GarageConfig& garageConfig,
                                        const std::vector<CarLevelObjectivesOverride>& overrides,
                                        const ResourceLookup& lookup);

}  // namespace GarageConfigTools

}  // namespace game
