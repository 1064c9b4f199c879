#pragma once

#include "engine/di/Declarations.h"
#include "player/gameplay/ExpeditionReviveStrategy.h"

namespace game {

class IEnemyRegistry;

// A boss fight revives as an expedition does, but offers it only while a boss is alive: after
// the last boss has died there is nothing to come back for.
class BossFightReviveStrategy final : public ExpeditionReviveStrategy {
public:
    using Deps = engine::Deps<IPlayerGameplayFacade, IReviveDialogs, IEnemyRegistry,
                              ISaveDataService, ISounds>;

    BossFightReviveStrategy(IPlayerGameplayFacade& playerGameplay, IReviveDialogs& dialogs,
                            IEnemyRegistry& enemies, ISaveDataService& saveDataService,
                            ISounds& sounds)
        : ExpeditionReviveStrategy(playerGameplay, dialogs, saveDataService, sounds),
          enemies_(enemies) {}

    bool IsReviveAvailable() const;

protected:
    void OnPlayerDeath() override;

private:
    IEnemyRegistry& enemies_;
};

}  // namespace game
