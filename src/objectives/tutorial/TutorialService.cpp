/*
 * Narrows the objective system's completions down to the one that closes the tutorial, by
 * comparing ids. Dispose ends only the event; IsTutorialCompleted asks the objective system afresh
 * on each call.
 */
#include "objectives/tutorial/TutorialService.h"

#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"

namespace game {

TutorialService::TutorialService(IObjectiveSystem& objectiveSystem)
    : objectiveSystem_(objectiveSystem),
      objectiveCompleted_(objectiveSystem.OnObjectiveCompleted(), [this](Objective& objective) {
          if (objective.Id() == kTutorialObjective) {
              tutorialCompleted_.Raise();
          }
      }) {}

bool TutorialService::IsTutorialCompleted() const {
    return objectiveSystem_.IsObjectiveCompleted(kTutorialObjective);
}

void TutorialService::Dispose() {
    objectiveCompleted_.Reset();
}

}  // namespace game
