/*
 * Names the members of a garage objective override for the schema, so that entries of
 * carLevelObjectivesOverrides in the remote JSON can fill them by name.
 */
#include "config/remote/CarLevelObjectivesOverride.h"

namespace game {

void CarLevelObjectivesOverride::Describe(engine::Schema<CarLevelObjectivesOverride>& schema) {
    CONFIG_MEMBER(schema, CarLevelObjectivesOverride, levelIndex);
    CONFIG_MEMBER(schema, CarLevelObjectivesOverride, objectiveIndex);
    CONFIG_MEMBER(schema, CarLevelObjectivesOverride, reward);
    CONFIG_MEMBER(schema, CarLevelObjectivesOverride, objectiveDurationInSeconds);
    CONFIG_MEMBER(schema, CarLevelObjectivesOverride, requiredResources);
}

}  // namespace game
