/*
 * Declares the strategy that answers a player's death with a free revive and follows that death
 * until Dispose or its own end.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/gameplay/PlayerDeathSubscription.h"

namespace game {

class ISounds;
class UIManagerProvider;

// Hub and tutorial play: a death opens the defeat screen, which revives the player for free.
class HarvestingReviveStrategy final : public IPlayerReviveStrategy {
public:
    static constexpr const char* kNoUiError =
        "[HarvestingReviveStrategy] No UI manager: the defeat dialog cannot open";

    using Deps = engine::Deps<IPlayerGameplayFacade, UIManagerProvider, ISounds>;

    HarvestingReviveStrategy(IPlayerGameplayFacade& playerGameplay,
                             UIManagerProvider& uiManagerProvider, ISounds& sounds);

    void RevivePlayer() override;
    // Nothing was charged or counted, so a refusal has no state to settle.
    void ReviveRejected() override {}
    void Dispose() override { death_.Dispose(); }

private:
    void OnPlayerDeath();

    IPlayerGameplayFacade& playerGameplay_;
    UIManagerProvider& uiManagerProvider_;
    ISounds& sounds_;
    // Its callback captures this; as the last member it is built after the references the callback
    // uses and destroyed before them.
    PlayerDeathSubscription death_;
};

}  // namespace game
