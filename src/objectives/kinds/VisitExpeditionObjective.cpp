/*
 * Checks for a played level at the moment the objective starts, and completes it on the spot if
 * the save data says so. Nothing is subscribed here, so a level played while the objective is
 * already running counts only at the next StartObjective. InjectFrom has to run first, because it
 * fills the pointers the other methods use.
 */
#include "objectives/kinds/VisitExpeditionObjective.h"

#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/ExpeditionMapShortcut.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

void VisitExpeditionObjective::Describe(engine::Schema<VisitExpeditionObjective>& s) {
    s.Base<Objective>();
    s.Field("expeditionZone", &VisitExpeditionObjective::expeditionZone);
    s.Field("level", &VisitExpeditionObjective::level);
}

void VisitExpeditionObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &VisitExpeditionObjective::ConstructVisitExpedition);
}

void VisitExpeditionObjective::ConstructVisitExpedition(IZonesFacade& zonesFacade,
                                                        IObjectiveSystem& objectiveSystem,
                                                        UIManagerProvider& uiManagerProvider) {
    zonesFacade_ = &zonesFacade;
    objectiveSystem_ = &objectiveSystem;
    uiManagerProvider_ = &uiManagerProvider;
}

// An unplayed level leaves the objective open with its points untouched. ConstructVisitExpedition
// sets all three pointers together, so the null check on the facade also covers objectiveSystem_
// below.
void VisitExpeditionObjective::StartObjective() {
    Objective::StartObjective();
    if (zonesFacade_ == nullptr ||
        !zonesFacade_->GetZoneLevelSaveData(expeditionZone, level).playedAtLeastOnce) {
        return;
    }
    // The point is set before the report so that listeners see 1 rather than the old count, and
    // completion comes last.
    pointsCollected = 1;
    objectiveSystem_->OnProgressUpdated(*this);
    CompleteObjective();
}

void VisitExpeditionObjective::OnObjectiveClicked() {
    if (zonesFacade_ != nullptr) {
        ShowExpeditionLevel(uiManagerProvider_, *zonesFacade_, expeditionZone, 0);
    }
}

}  // namespace game
