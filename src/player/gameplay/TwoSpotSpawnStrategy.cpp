/*
 * Asks the derived rule which of two spots applies and spawns the player there.
 */
#include "player/gameplay/TwoSpotSpawnStrategy.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"

namespace game {

engine::Vector3 TwoSpotSpawnStrategy::GetCurrentSpawnSpot() {
    // Asked once per call, so the spot and the name in the log belong to the same choice.
    const bool first = PicksFirst();
    const engine::Ref<engine::Transform>& spot = first ? first_ : second_;
    if (!spot) {
        engine::log::Error(std::string("[PlayerSpawn] The spawn transform ") +
                           (first ? firstName_ : secondName_) + " is gone");
        return engine::Vector3::zero;
    }
    return spot->Position();
}

void TwoSpotSpawnStrategy::StartSpawnSequence() {
    spawner_.SpawnAt(GetCurrentSpawnSpot());
}

}  // namespace game
