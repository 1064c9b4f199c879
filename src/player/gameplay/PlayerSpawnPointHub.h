#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "player/gameplay/StrategySpawnPoint.h"

namespace game {

// The camp hub's spawn point: the car for a player who has done nothing yet, else the centre.
class PlayerSpawnPointHub final : public StrategySpawnPoint {
public:
    engine::Ref<engine::Transform> carSpawn;     // set in the scene
    engine::Ref<engine::Transform> centerSpawn;  // set in the scene

    static void Describe(engine::Schema<PlayerSpawnPointHub>& s);

protected:
    void SetStrategy(IPlayerSpawnerService& spawner) override;
};

}  // namespace game
