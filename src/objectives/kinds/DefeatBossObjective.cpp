/*
 * Completes an objective from the boss facade's kill count and leads the player to the boss on the
 * map. The start is the only place where the count is read. The tap runs separately as a
 * coroutine, since the boss's zone has to be looked up in its level config first.
 */
#include "objectives/kinds/DefeatBossObjective.h"

#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "engine/di/Instantiator.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void DefeatBossObjective::Describe(engine::Schema<DefeatBossObjective>& s) {
    s.Base<Objective>();
    s.Field("targetBossType", &DefeatBossObjective::targetBossType);
}

void DefeatBossObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DefeatBossObjective::ConstructDefeatBoss);
}

void DefeatBossObjective::ConstructDefeatBoss(IBossFacade& bossFacade,
                                              UIManagerProvider& uiManagerProvider) {
    bossFacade_ = &bossFacade;
    uiManagerProvider_ = &uiManagerProvider;
}

void DefeatBossObjective::StartObjective() {
    Objective::StartObjective();
    // One kill at any earlier time is enough; with none the objective stays started and open.
    if (bossFacade_ == nullptr || bossFacade_->GetKillsCount(targetBossType) <= 0) {
        return;
    }
    pointsCollected = 1;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    CompleteObjective();
}

void DefeatBossObjective::OnObjectiveClicked() {
    // The task is not awaited, so the tap returns without waiting for the config and the map may
    // open a little later.
    ShowBossZone().Forget();
}

engine::Task<void> DefeatBossObjective::ShowBossZone() {
    if (bossFacade_ == nullptr) {
        co_return;
    }
    const auto alive = Watch();
    const auto config = co_await bossFacade_->Configs().GetBossLevelConfig(targetBossType, {});
    IUIManager* ui = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    // Without a config there is no zone to scroll to, so the map isn't opened at all.
    if (alive.Expired() || config == nullptr || ui == nullptr) {
        co_return;
    }
    // The dialog is opened first and then fetched, so the scroll applies to the map now on show.
    ui->OpenDialog<ExpeditionMapDialog>();
    if (auto* map = ui->GetDialog<ExpeditionMapDialog>()) {
        map->ScrollTo(config->zoneName);
    }
}

}  // namespace game
