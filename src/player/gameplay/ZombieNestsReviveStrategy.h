#pragma once

#include "engine/di/Declarations.h"
#include "player/gameplay/PaidReviveStrategy.h"

namespace game {

class ISaveDataService;
struct UnfinishedNestData;

// A nest run: the offer shows until the nest's finish screen has shown; a bought revive is
// counted in the unfinished nest and respawns the player; a refusal opens the nests' result.
class ZombieNestsReviveStrategy final : public PaidReviveStrategy {
public:
    static constexpr const char* kNoNestError =
        "Unfinished nest data is null, but ZombieNestsReviveStrategy is trying to modify it";

    using Deps = engine::Deps<IPlayerGameplayFacade, IReviveDialogs, ISaveDataService, ISounds>;

    ZombieNestsReviveStrategy(IPlayerGameplayFacade& playerGameplay, IReviveDialogs& dialogs,
                              ISaveDataService& saveDataService, ISounds& sounds)
        : PaidReviveStrategy(playerGameplay, dialogs, sounds), saveDataService_(saveDataService) {}

    bool IsReviveAvailable() const;
    void RevivePlayer() override;
    void ReviveRejected() override { Dialogs().OpenZombieNestsResult(); }

protected:
    void OnPlayerDeath() override;

private:
    UnfinishedNestData* UnfinishedNest() const;

    ISaveDataService& saveDataService_;
};

}  // namespace game
