/*
 * Turns the player's death into the defeat dialog, and a later RevivePlayer call into a respawn
 * followed by the revive music.
 */
#include "player/gameplay/HarvestingReviveStrategy.h"

#include "engine/core/Log.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "player/dialogs/DefeatDialog.h"

namespace game {

HarvestingReviveStrategy::HarvestingReviveStrategy(IPlayerGameplayFacade& playerGameplay,
                                                   UIManagerProvider& uiManagerProvider,
                                                   ISounds& sounds)
    : playerGameplay_(playerGameplay),
      uiManagerProvider_(uiManagerProvider),
      sounds_(sounds),
      death_(playerGameplay, [this] { OnPlayerDeath(); }) {}

void HarvestingReviveStrategy::OnPlayerDeath() {
    // Read at each death instead of being kept from construction, so the UI manager of that moment
    // is used; without one the death is logged and no dialog opens.
    IUIManager* ui = uiManagerProvider_.UIManager;
    if (ui == nullptr) {
        engine::log::Error(kNoUiError);
        return;
    }
    ui->OpenDialogAsync<DefeatDialog>().Forget();
}

void HarvestingReviveStrategy::RevivePlayer() {
    playerGameplay_.Combat().RespawnPlayer();
    if (IMusicController* music = sounds_.MusicController()) {
        // False goes with the free revive; PaidReviveStrategy passes true here.
        music->HandlePlayerRevive(false);
    }
}

}  // namespace game
