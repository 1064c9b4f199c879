#include "objectives/ObjectiveTypes.h"

#include "objectives/Checkpoint.h"
#include "objectives/Objective.h"
#include "objectives/ObjectiveRegistry.h"
#include "objectives/tutorial/ObjectiveLevelEvents.h"

namespace game {

void RegisterObjectiveTypes(engine::TypeRegistry& types) {
    types.Register<Objective>("Objective");
    types.Register<ObjectiveRegistry>("ObjectiveRegistry");
    types.Register<ObjectiveLevelEvents>("ObjectiveLevelEvents");
    types.Register<Checkpoint>("Checkpoint");
}

}  // namespace game
