/*
 * Enter starts one coroutine and returns without waiting for it, so the entry steps go on after
 * Enter is over. Their order matters: the dialogs are ready before the curtain lifts, and the
 * frame work is released at the very end.
 */
#include "flow/states/ZombieNestState.h"

#include <memory>

#include "flow/states/PlayModeSteps.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "nests/ui/ZombieNestsPauseDialog.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

ZombieNestState::ZombieNestState(IGameStateMachine&, ILoadingCurtain& loadingCurtain,
                                 IUIManager& uiManager, IPlayerGameplayFacade& playerGameplay,
                                 IZombieNestsGameplayServices& gameplay,
                                 IZombieNestsCoreFacade& core, ISounds& sounds,
                                 IBootstrapTickableManager& tickableManager)
    : loadingCurtain_(loadingCurtain),
      uiManager_(uiManager),
      playerGameplay_(playerGameplay),
      gameplay_(gameplay),
      core_(core),
      sounds_(sounds),
      tickableManager_(tickableManager) {}

void ZombieNestState::Enter() {
    RunEntry().Forget();
}

engine::Task<void> ZombieNestState::RunEntry() {
    // Keeps the state alive across the awaits below, since nobody holds the forgotten task.
    const std::shared_ptr<IState> self = shared_from_this();
    playerGameplay_.Reviving().SetStrategy(ReviveStrategy::ZombieNests);
    co_await PrepareDialogs();
    loadingCurtain_.Hide(0.2F, {});
    IZombieNestGameplayProgressService& progress = gameplay_.GameplayProgressService();
    // The outcome checks run after PrepareDialogs, when the objective and gameplay dialogs have
    // been opened.
    progress.CheckForDefeat();
    progress.CheckForAllMutagenCollected();
    core_.Saves().SaveFirstTimePlay();
    StartExploreMusic(sounds_);
    // LoadSceneState reads this same pause flag: once it is cleared, a failed load without a
    // Failed callback is logged and no longer reported as a start-up failure.
    tickableManager_.SetIsPaused(false);
}

// The pause dialog is made now, closed, so opening it later does not wait for its template.
engine::Task<void> ZombieNestState::PrepareDialogs() {
    co_await uiManager_.OpenDialogAsync<ZombieNestsObjectiveDialog>();
    co_await uiManager_.OpenDialogAsync<GameplayDialog>();
    // The lookup can give null, and then there is nothing to close.
    if (ZombieNestsPauseDialog* pause =
            co_await uiManager_.GetDialogAsync<ZombieNestsPauseDialog>()) {
        uiManager_.CloseDialog(*pause);
    }
}

}  // namespace game
