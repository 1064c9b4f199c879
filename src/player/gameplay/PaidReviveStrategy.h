#pragma once

#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/player/IReviveDialogs.h"
#include "player/gameplay/PlayerDeathSubscription.h"

namespace game {

class ISounds;

// Play away from the hubs: a death offers a revive for gems. What a revive and a refusal do is
// the mode's own; so is whether the offer shows at all.
class PaidReviveStrategy : public IPlayerReviveStrategy {
public:
    PaidReviveStrategy(IPlayerGameplayFacade& playerGameplay, IReviveDialogs& dialogs,
                       ISounds& sounds);

    void Dispose() override { death_.Dispose(); }

protected:
    virtual void OnPlayerDeath() { dialogs_.OpenPaidRevive(); }
    // The respawn of every paid revive, with the music of a run.
    void Respawn();
    IReviveDialogs& Dialogs() { return dialogs_; }

private:
    IPlayerGameplayFacade& playerGameplay_;
    IReviveDialogs& dialogs_;
    ISounds& sounds_;
    PlayerDeathSubscription death_;
};

}  // namespace game
