#include "objectives/kinds/VisitExpeditionObjective.h"

#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/IObjectiveSystem.h"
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

void VisitExpeditionObjective::StartObjective() {
    Objective::StartObjective();
    if (zonesFacade_ == nullptr ||
        !zonesFacade_->GetZoneLevelSaveData(expeditionZone, level).playedAtLeastOnce) {
        return;
    }
    pointsCollected = 1;
    objectiveSystem_->OnProgressUpdated(*this);
    CompleteObjective();
}

void VisitExpeditionObjective::OnObjectiveClicked() {
    IUIManager* ui = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    if (ui == nullptr || zonesFacade_ == nullptr) {
        return;
    }
    const bool reached = zonesFacade_->IsZoneReachedAndAvailable(expeditionZone);
    ui->OpenDialog<ExpeditionMapDialog>();
    if (!reached) {
        if (auto* map = ui->GetDialog<ExpeditionMapDialog>()) {
            map->ScrollTo(expeditionZone);
        }
        return;
    }
    if (auto* levels = ui->GetDialog<ExpeditionZoneLevelsDialog>()) {
        levels->Open(expeditionZone, 0, true).Forget();
    }
}

}  // namespace game
