/*
 * Sets a list of objects from the current objective on a single display change; a flag makes every
 * later change return early.
 */
#include "objectives/reactions/SetObjectActiveStateOnGameStart.h"

#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"

namespace game {

void SetObjectActiveStateOnGameStart::Describe(engine::Schema<SetObjectActiveStateOnGameStart>& s) {
    s.Field("activeObjectiveId", &SetObjectActiveStateOnGameStart::activeObjectiveId);
    s.Field("activeObjects", &SetObjectActiveStateOnGameStart::activeObjects);
}

void SetObjectActiveStateOnGameStart::OnDisplayObjectiveChanged() {
    if (stateSet_) {
        return;
    }
    stateSet_ = true;
    // The system pointer needs no check, because injection stores it before subscribing to this
    // event.
    if (const Objective* current = Objectives()->GetCurrentObjective()) {
        SetObjectsActive(activeObjects, current->Id() == activeObjectiveId);
    }
}

}  // namespace game
