/*
 * Lets the scientist's floating widget appear once the nests objective is complete, and opens the
 * nests map on a click. Two paths lead to SetCanBeShown: Start asks whether the objective is
 * already complete, and the subscription made in OnEnable catches its completion during play.
 */
#include "hub/npcs/ScientistFloatingExpandingWidget.h"

#include <string>

#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/nests/IZombieNestsEntry.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"

namespace game {

void ScientistFloatingExpandingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScientistFloatingExpandingWidget::Construct);
}

void ScientistFloatingExpandingWidget::Construct(IObjectiveSystem& objectiveSystem,
                                                 ICompletedObjectives& completed,
                                                 IZombieNestsEntry& nests,
                                                 ITimeService& timeService, ISceneService& scene,
                                                 IUIManager& uiManager) {
    // The time, scene and UI services go to the base class; the other three are kept here.
    ConstructBase(timeService, scene, uiManager);
    objectiveSystem_ = &objectiveSystem;
    completed_ = &completed;
    nests_ = &nests;
}

void ScientistFloatingExpandingWidget::OnEnable() {
    // Enabling before injection subscribes nothing, as there is no objective system to listen to
    // yet.
    if (objectiveSystem_ == nullptr) {
        return;
    }
    objectiveCompleted_ = engine::ScopedSubscription(objectiveSystem_->OnObjectiveCompleted(),
                                                     [this](Objective& objective) {
                                                         // The event reports other objectives too, so they
                                                         // are filtered out by id. This path only ever turns
                                                         // showing on.
                                                         if (objective.id == NESTS_OBJECTIVE) {
                                                             SetCanBeShown(true);
                                                         }
                                                     });
}

void ScientistFloatingExpandingWidget::Start() {
    // Sets the permission either way, so the widget begins hidden while the objective is open.
    // Missing services count as not completed.
    SetCanBeShown(completed_ != nullptr && completed_->IsObjectiveCompleted(NESTS_OBJECTIVE));
}

void ScientistFloatingExpandingWidget::OnActionClicked() {
    if (nests_ != nullptr) {
        nests_->OpenZombieNestsMap();
    }
}

}  // namespace game
