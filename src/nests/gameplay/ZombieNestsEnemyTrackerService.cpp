/*
 * Empties a spawner's allowed enemy set while a capped kind has reached its limit. The listed
 * enemies are counted afresh for each valid cap row on each call, so there is no tally to keep in
 * step with spawns and deaths. Outside an active nest the set is left as it came.
 */
#include "nests/gameplay/ZombieNestsEnemyTrackerService.h"

#include <bit>

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "config/balance/CombatBalance.h"
#include "config/balance/EnemyType.h"
#include "config/balance/EnemyWeight.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "nests/IZombieNestsCoreFacade.h"

namespace game {
namespace {

constexpr unsigned kKnownKinds = 0x1FFEU;  // Walker (2) to MovieStudioBoss (4096)

// Exactly one bit must be set, and it must lie inside the mask: 2 passes, 6 has two bits, 1 is
// outside the mask and 0 has no bit.
bool IsSingleKnownKind(EnemyType enemyType) {
    const auto bits = static_cast<unsigned>(enemyType);
    return std::has_single_bit(bits) && (bits & kKnownKinds) != 0U;
}

}  // namespace

int ZombieNestsEnemyTrackerService::GetEnemiesAmountOfType(EnemyType enemyType) {
    int amount = 0;
    for (const engine::Ref<ActorEnemy>& listed : enemyFacade_.Registry().Enemies()) {
        const ActorEnemy* enemy = listed.Get();
        // References whose enemy is gone are not counted.
        if (enemy != nullptr && enemy->Type() == enemyType) {
            ++amount;
        }
    }
    return amount;
}

void ZombieNestsEnemyTrackerService::FilterAvailableEnemies(EnemyType& enemyType) {
    if (!coreFacade_.GlobalProgress().IsNestsActive()) {
        return;
    }
    for (const MaxAvailableEnemyAmount& cap :
         configsService_.RemoteGameConfig().combatBalance.maxAvailableEnemyAmounts) {
        if (!IsSingleKnownKind(cap.enemyType)) {
            engine::log::Error("[ZombieNestsEnemyTrackerService] The enemy cap row of type " +
                               std::to_string(static_cast<int>(cap.enemyType)) +
                               " names no enemy kind; it is ignored");
            continue;
        }
        const int alive = GetEnemiesAmountOfType(cap.enemyType);
        // The first test matters for a cap of 0 or less: with no such enemy listed the set is
        // kept, and the first one listed empties it.
        if (alive >= 1 && alive >= cap.maxAmount) {
            // The whole set is cleared, not just the capped kind. The loop still goes on, so bad
            // rows further down are logged too.
            enemyType = EnemyType{};
        }
    }
}

}  // namespace game
