/*
 * Makes the truck upgrade repeatable, with a flag that ignores further starts during a run and is
 * cleared only by a real completion.
 */
#include "objectives/kinds/DynamicUpgradeTruckObjective.h"

namespace game {

void DynamicUpgradeTruckObjective::Describe(engine::Schema<DynamicUpgradeTruckObjective>& s) {
    s.Base<UpgradeTruckObjective>();
}

void DynamicUpgradeTruckObjective::StartObjective() {
    if (dynamicallyStarted_) {
        return;
    }
    // The earlier completion is wiped first, so the base start begins from an uncompleted state.
    SetCompleted(false);
    DeleteObjectiveCompletion();
    dynamicallyStarted_ = true;
    UpgradeTruckObjective::StartObjective();
}

void DynamicUpgradeTruckObjective::CompleteObjective() {
    Objective::CompleteObjective();
    // Held back by a required objective: it stays started.
    if (Completed()) {
        RenewUnderNewId();
        dynamicallyStarted_ = false;
    }
}

}  // namespace game
