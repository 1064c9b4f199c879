/*
 * Runs a repeatable objective over the whole set of expeditions. Each start wipes the earlier
 * completion, counts the open levels and, if the facade says none remain, completes at once.
 * Completion then goes through the override, which renews the objective's id once the base has
 * accepted it.
 */
#include "objectives/kinds/CompleteExpeditionObjective.h"

#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/ExpeditionMapShortcut.h"

namespace game {

void CompleteExpeditionObjective::Describe(engine::Schema<CompleteExpeditionObjective>& s) {
    s.Base<Objective>();
}

void CompleteExpeditionObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CompleteExpeditionObjective::ConstructCompleteExpedition);
}

void CompleteExpeditionObjective::ConstructCompleteExpedition(
    IZonesFacade& zonesFacade, UIManagerProvider& uiManagerProvider) {
    zonesFacade_ = &zonesFacade;
    uiManagerProvider_ = &uiManagerProvider;
}

void CompleteExpeditionObjective::StartObjective() {
    SetCompleted(false);
    DeleteObjectiveCompletion();
    if (zonesFacade_ != nullptr) {
        // Taken before the base start, so a requirement read during that start is already this
        // run's and not the previous one's.
        cachedRequirement_ = zonesFacade_->TotalNonCompleteExpeditions();
    }
    Objective::StartObjective();
    if (zonesFacade_ == nullptr || !zonesFacade_->IsAllExpeditionsCompleted()) {
        return;
    }
    // Points are set to the cached requirement itself, so the report shows the two equal whatever
    // number was cached.
    pointsCollected = cachedRequirement_;
    ObjectiveSystem()->OnProgressUpdated(*this);
    CompleteObjective();
}

void CompleteExpeditionObjective::CompleteObjective() {
    Objective::CompleteObjective();
    // Held back by a required objective: nothing to forget.
    if (Completed()) {
        RenewUnderNewId();
    }
}

void CompleteExpeditionObjective::OnObjectiveClicked() {
    if (zonesFacade_ != nullptr) {
        ShowCurrentZoneOpenLevel(uiManagerProvider_, *zonesFacade_);
    }
}

}  // namespace game
