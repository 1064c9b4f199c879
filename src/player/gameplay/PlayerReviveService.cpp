/*
 * Creates the revive strategy chosen for the play mode and forwards an accepted or refused revive
 * to it. SetStrategy has to come first: before it, and after Dispose, RevivePlayer and
 * ReviveRejected just log an error and return.
 */
#include "player/gameplay/PlayerReviveService.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "player/gameplay/BossFightReviveStrategy.h"
#include "player/gameplay/ExpeditionReviveStrategy.h"
#include "player/gameplay/HarvestingReviveStrategy.h"
#include "player/gameplay/ZombieNestsReviveStrategy.h"

namespace game {

namespace {

std::unique_ptr<IPlayerReviveStrategy> Make(engine::IInstantiator& instantiator,
                                            ReviveStrategy strategy, IReviveDialogs& dialogs) {
    switch (strategy) {
        case ReviveStrategy::Harvesting:
            return instantiator.Instantiate<HarvestingReviveStrategy>();
        case ReviveStrategy::Expedition:
            return instantiator.Instantiate<ExpeditionReviveStrategy>(dialogs);
        case ReviveStrategy::BossFight:
            return instantiator.Instantiate<BossFightReviveStrategy>(dialogs);
        case ReviveStrategy::ZombieNests:
            return instantiator.Instantiate<ZombieNestsReviveStrategy>(dialogs);
    }
    // Reached for a value outside the enumerators above; strategy_ is then null and later calls
    // log kNoStrategyError.
    return nullptr;
}

}  // namespace

void PlayerReviveService::SetStrategy(ReviveStrategy strategy) {
    // The old strategy goes first: one such as HarvestingReviveStrategy subscribes to the player's
    // death in its constructor, so with two alive a single death would be answered twice. That
    // subscription also needs the player to exist before this call.
    Dispose();
    strategy_ = Make(instantiatorProvider_.Instantiator(), strategy, dialogs_);
}

void PlayerReviveService::RevivePlayer() {
    if (strategy_ == nullptr) {
        engine::log::Error(kNoStrategyError);
        return;
    }
    strategy_->RevivePlayer();
}

void PlayerReviveService::ReviveRejected() {
    if (strategy_ == nullptr) {
        engine::log::Error(kNoStrategyError);
        return;
    }
    strategy_->ReviveRejected();
}

// May run repeatedly, as from SetStrategy and then the destructor; a second call finds null and
// does nothing.
void PlayerReviveService::Dispose() {
    if (strategy_ != nullptr) {
        strategy_->Dispose();
        strategy_.reset();
    }
}

}  // namespace game
