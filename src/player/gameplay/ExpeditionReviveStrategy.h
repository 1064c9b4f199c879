#pragma once

#include "engine/di/Declarations.h"
#include "player/gameplay/PaidReviveStrategy.h"

namespace game {

class ISaveDataService;

// An expedition: a bought revive is counted in the unfinished run and respawns the player; a
// refusal opens the run's result screen without its cancel option.
class ExpeditionReviveStrategy : public PaidReviveStrategy {
public:
    static constexpr const char* kNoRunError =
        "Unfinished expedition data is null, but the expedition revive is trying to modify it";

    using Deps = engine::Deps<IPlayerGameplayFacade, IReviveDialogs, ISaveDataService, ISounds>;

    ExpeditionReviveStrategy(IPlayerGameplayFacade& playerGameplay, IReviveDialogs& dialogs,
                             ISaveDataService& saveDataService, ISounds& sounds)
        : PaidReviveStrategy(playerGameplay, dialogs, sounds), saveDataService_(saveDataService) {}

    void RevivePlayer() override;
    void ReviveRejected() override { Dialogs().OpenExpeditionResultWithoutCancel(); }

private:
    ISaveDataService& saveDataService_;
};

}  // namespace game
