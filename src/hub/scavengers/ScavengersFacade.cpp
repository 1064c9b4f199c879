/*
 * Forwards calls to the scavenger services it was given and keeps no state of its own. The
 * balance, the level config and the UI manager are looked up again on each call, not stored. The
 * real work here is opening the dialog and the start-up step, which sets up the state service and
 * then the idle loot.
 */
#include "hub/scavengers/ScavengersFacade.h"

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersIdleLootService.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ui/ScavengersDialog.h"

namespace game {

ScavengersFacade::ScavengersFacade(IConfigsService& configsService, IScavengersStateService& state,
                                   IScavengersUpgradesService& upgrades,
                                   IScavengersLootService& loot,
                                   IScavengersBalanceCalculator& calculator,
                                   IScavengersIdleLootService& idleLoot,
                                   IScavengersOffersService& offers,
                                   UIManagerProvider& uiManagerProvider)
    : configsService_(configsService),
      state_(state),
      upgrades_(upgrades),
      loot_(loot),
      calculator_(calculator),
      idleLoot_(idleLoot),
      offers_(offers),
      uiManagerProvider_(uiManagerProvider) {}

ScavengersFacade::~ScavengersFacade() = default;

// The index and the config both come from the upgrades service. Its pointer is passed on untested,
// so a null from GetConfig reaches the caller.
const ScavengersLevelConfig* ScavengersFacade::CurrentLevelConfig() {
    return upgrades_.GetConfig(upgrades_.GetCurrentLevelIndex());
}

const ScavengersBalance& ScavengersFacade::Balance() {
    return configsService_.RemoteGameConfig().scavengersBalance;
}

int ScavengersFacade::CalculateIdleCoinsLoot(int seconds) {
    return calculator_.CalculateIdleCoinsLoot(seconds);
}

// This is the loot service's own event, so its subscribers are notified directly from
// StartScavenge.
engine::Event<>& ScavengersFacade::OnScavengeStarted() {
    return loot_.OnScavengeStarted();
}

void ScavengersFacade::OpenScavengersDialog() {
    IUIManager* ui = uiManagerProvider_.UIManager;
    ScavengersDialog* dialog = ui != nullptr ? ui->GetDialog<ScavengersDialog>() : nullptr;
    // A missing UI manager and a missing dialog both end here. Past this test ui is known to be
    // set, because dialog can only be non-null through it.
    if (dialog == nullptr) {
        engine::log::Error("OpenScavengersDialog: this scene has no scavengers dialog");
        return;
    }
    ui->OpenDialog(*dialog);
}

engine::Task<void> ScavengersFacade::InitializeAsync() {
    state_.Initialize();
    idleLoot_.Initialize();
    // Both calls have finished by now, so a caller that awaits the task finds the idle timer
    // already loaded.
    return engine::CompletedTask();
}

}  // namespace game
