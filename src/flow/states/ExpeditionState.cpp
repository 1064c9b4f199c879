/*
 * Sets the expedition's revive strategy, ties the run dialogs to the pause signal and then
 * unpauses the tickables; leaving ends the subscription.
 */
#include "flow/states/ExpeditionState.h"

#include "flow/states/PlayModeSteps.h"

namespace game {

ExpeditionState::ExpeditionState(IGameStateMachine&, ITimeService& timeService,
                                 IUIManager& uiManager, IPlayerGameplayFacade& playerGameplay,
                                 IBootstrapTickableManager& tickableManager)
    : timeService_(timeService),
      uiManager_(uiManager),
      playerGameplay_(playerGameplay),
      tickableManager_(tickableManager) {}

void ExpeditionState::Enter() {
    playerGameplay_.Reviving().SetStrategy(ReviveStrategy::Expedition);
    gamePausedChanged_ =
        engine::ScopedSubscription(timeService_.OnGamePausedChanged(),
                                   [this](bool paused) { ToggleRunDialogs(uiManager_, paused); });
    tickableManager_.SetIsPaused(false);
}

void ExpeditionState::Exit() {
    // The handler captures this, so it must not outlast the state; the reset also stops later
    // pauses from toggling run dialogs.
    gamePausedChanged_.Reset();
}

}  // namespace game
