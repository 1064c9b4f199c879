/*
 * Copies one objective's completion onto the component's own object, asking the objective system
 * again whichever objective the event was for.
 */
#include "objectives/reactions/EnableObjectsOnObjectiveCompleted.h"

#include "engine/scene/GameObject.h"

namespace game {

void EnableObjectsOnObjectiveCompleted::Describe(
    engine::Schema<EnableObjectsOnObjectiveCompleted>& s) {
    s.Field("objectiveId", &EnableObjectsOnObjectiveCompleted::objectiveId);
}

void EnableObjectsOnObjectiveCompleted::Apply() {
    gameObject()->SetActive(Completed(objectiveId));
}

}  // namespace game
