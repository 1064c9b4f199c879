/*
 * Sets two object lists to opposite states according to one objective, at Awake, at display
 * changes and at that objective's own completion.
 */
#include "objectives/reactions/RequiredObjectiveObjectsSwitcher.h"

#include "objectives/Objective.h"

namespace game {

void RequiredObjectiveObjectsSwitcher::Describe(
    engine::Schema<RequiredObjectiveObjectsSwitcher>& s) {
    s.Field("requiredObjectiveId", &RequiredObjectiveObjectsSwitcher::requiredObjectiveId);
    s.Field("ignoreIfObjectiveNotCompleted",
            &RequiredObjectiveObjectsSwitcher::ignoreIfObjectiveNotCompleted);
    s.Field("activeObjects", &RequiredObjectiveObjectsSwitcher::activeObjects);
    s.Field("notActiveObjects", &RequiredObjectiveObjectsSwitcher::notActiveObjects);
}

void RequiredObjectiveObjectsSwitcher::OnObjectiveCompleted(Objective& objective) {
    if (objective.Id() == requiredObjectiveId) {
        Apply();
    }
}

void RequiredObjectiveObjectsSwitcher::Apply() {
    const bool completed = Completed(requiredObjectiveId);
    // With the flag set, an open objective leaves both lists untouched. With it clear, the same
    // objective switches activeObjects off and notActiveObjects on.
    if (!completed && ignoreIfObjectiveNotCompleted) {
        return;
    }
    SetObjectsActive(activeObjects, completed);
    // Runs second, so an object in both lists ends in this state.
    SetObjectsActive(notActiveObjects, !completed);
}

}  // namespace game
