#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "player/gameplay/StrategySpawnPoint.h"

namespace game {

// The tutorial zone's spawn point: its start until the tutorial is completed, then the camp.
class PlayerSpawnPointTutorialZone final : public StrategySpawnPoint {
public:
    engine::Ref<engine::Transform> tutorialSpawn;  // set in the scene
    engine::Ref<engine::Transform> campSpawn;      // set in the scene

    static void Describe(engine::Schema<PlayerSpawnPointTutorialZone>& s);

protected:
    void SetStrategy(IPlayerSpawnerService& spawner) override;
};

}  // namespace game
