/*
 * Two routes lead to switching the listed objects off: the completion event of the matching
 * objective, and a question to the objective system at Awake and on display changes. Neither route
 * switches them on again.
 */
#include "objectives/reactions/DisableObjectsOnObjectiveCompleted.h"

#include "objectives/Objective.h"

namespace game {

void DisableObjectsOnObjectiveCompleted::Describe(
    engine::Schema<DisableObjectsOnObjectiveCompleted>& s) {
    s.Field("id", &DisableObjectsOnObjectiveCompleted::id);
    s.Field("objectsToDisable", &DisableObjectsOnObjectiveCompleted::objectsToDisable);
}

void DisableObjectsOnObjectiveCompleted::OnObjectiveCompleted(Objective& objective) {
    if (objective.Id() == id) {
        SetObjectsActive(objectsToDisable, false);
    }
}

void DisableObjectsOnObjectiveCompleted::DisableIfCompleted() {
    if (Completed(id)) {
        SetObjectsActive(objectsToDisable, false);
    }
}

}  // namespace game
