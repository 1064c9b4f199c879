/*
 * Asks the registry afresh at each death; with no boss alive the base class isn't called, so no
 * revive offer starts.
 */
#include "player/gameplay/BossFightReviveStrategy.h"

#include "foundation/contracts/combat/IEnemyRegistry.h"

namespace game {

bool BossFightReviveStrategy::IsReviveAvailable() const {
    return enemies_.AnyBossAlive();
}

void BossFightReviveStrategy::OnPlayerDeath() {
    if (IsReviveAvailable()) {
        ExpeditionReviveStrategy::OnPlayerDeath();
    }
}

}  // namespace game
