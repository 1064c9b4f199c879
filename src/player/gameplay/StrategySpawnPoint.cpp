/*
 * Collects the gameplay facade during injection and uses it in Awake to let the derived point set
 * its strategy.
 */
#include "player/gameplay/StrategySpawnPoint.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

void StrategySpawnPoint::InjectFrom(engine::IInstantiator& instantiator) {
    PlayerSpawnPoint::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &StrategySpawnPoint::Construct);
}

void StrategySpawnPoint::Construct(IPlayerGameplayFacade& playerGameplayFacade) {
    playerGameplayFacade_ = &playerGameplayFacade;
}

void StrategySpawnPoint::Awake() {
    // Null when Construct has not run; the spawner's strategy is then left alone.
    if (playerGameplayFacade_ != nullptr) {
        SetStrategy(playerGameplayFacade_->Spawner());
    }
}

}  // namespace game
