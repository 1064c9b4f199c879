#pragma once

#include <vector>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/References.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"
#include "player/gameplay/PlayerSpawnRule.h"
#include "player/gameplay/StrategySpawnPoint.h"

namespace game {

// The airport hub's spawn point: the truck's arrival until the first rule's objective is
// completed, and the spot of the latest completed rule.
class PlayerSpawnPointAirport final : public StrategySpawnPoint {
public:
    // Set in the scene; the rule list is never empty, its first rule decides the arrival.
    engine::Ref<engine::Transform> vehicleTransform;
    engine::Ref<IVehicleVisualsChanger> vehicleVisualsChanger;
    engine::AssetRef<CameraFollowTargetConfig> cameraFollowTargetConfig;
    engine::Ref<engine::Transform> truckSpawnPosition;
    std::vector<PlayerSpawnRule> spawnRules;

    static void Describe(engine::Schema<PlayerSpawnPointAirport>& s);

protected:
    void SetStrategy(IPlayerSpawnerService& spawner) override;
};

}  // namespace game
