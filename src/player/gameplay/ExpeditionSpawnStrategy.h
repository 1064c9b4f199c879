#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/player/IPlayerSpawnStrategy.h"

namespace game {

class IPlayerSpawnerService;

// Expeditions and boss fights: whoever builds the level places the player, this only tells
// where a revived player comes back.
class ExpeditionSpawnStrategy final : public IPlayerSpawnStrategy {
public:
    using Deps = engine::Deps<IPlayerSpawnerService, engine::Vector3>;

    ExpeditionSpawnStrategy(IPlayerSpawnerService&, engine::Vector3 spawnPoint)
        : spawnPoint_(spawnPoint) {}

    engine::Vector3 GetCurrentSpawnSpot() override { return spawnPoint_; }
    void StartSpawnSequence() override {}

private:
    engine::Vector3 spawnPoint_;
};

}  // namespace game
