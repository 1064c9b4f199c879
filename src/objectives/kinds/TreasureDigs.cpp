/*
 * Passes a dig on to the current objective if that is a FindTreasureObjective; otherwise nothing
 * happens.
 */
#include "objectives/kinds/TreasureDigs.h"

#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/FindTreasureObjective.h"

namespace game {

void TreasureDigs::OnDig() {
    if (auto* hunt = dynamic_cast<FindTreasureObjective*>(objectiveSystem_.GetCurrentObjective())) {
        hunt->OnDig();
    }
}

}  // namespace game
