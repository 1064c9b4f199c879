#pragma once

#include <vector>

#include "config/remote/ResourcePackOverride.h"
#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

// Remote change of one garage objective (car level and objective by index).
struct CarLevelObjectivesOverride {
    int levelIndex = 0;
    int objectiveIndex = 0;
    int reward = 0;
    int objectiveDurationInSeconds = 180;
    std::vector<ResourcePackOverride> requiredResources;

    static void Describe(engine::Schema<CarLevelObjectivesOverride>& schema);
};

}  // namespace game
