#include "player/gameplay/PaidReviveStrategy.h"

#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

PaidReviveStrategy::PaidReviveStrategy(IPlayerGameplayFacade& playerGameplay,
                                       IReviveDialogs& dialogs, ISounds& sounds)
    : playerGameplay_(playerGameplay),
      dialogs_(dialogs),
      sounds_(sounds),
      // Virtual dispatch waits for the death itself, when the derived part exists.
      death_(playerGameplay, [this] { OnPlayerDeath(); }) {}

void PaidReviveStrategy::Respawn() {
    playerGameplay_.Combat().RespawnPlayer();
    if (IMusicController* music = sounds_.MusicController()) {
        music->HandlePlayerRevive(true);
    }
}

}  // namespace game
