/*
 * Derives the active state of the component's own object from the current objective, afresh on
 * every call, so no earlier state has to be remembered.
 */
#include "objectives/reactions/EnableObjectWhileObjectiveActive.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"

namespace game {

void EnableObjectWhileObjectiveActive::Describe(
    engine::Schema<EnableObjectWhileObjectiveActive>& s) {
    s.Field("objectives", &EnableObjectWhileObjectiveActive::objectives);
}

void EnableObjectWhileObjectiveActive::Apply() {
    // No objective system yet, or no current objective, counts as no match and switches the object
    // off.
    const Objective* current =
        Objectives() != nullptr ? Objectives()->GetCurrentObjective() : nullptr;
    gameObject()->SetActive(current != nullptr && std::find(objectives.begin(), objectives.end(),
                                                            current->Id()) != objectives.end());
}

}  // namespace game
