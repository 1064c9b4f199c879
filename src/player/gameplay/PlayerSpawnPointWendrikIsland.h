#pragma once

#include <vector>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/References.h"
#include "player/gameplay/PlayerSpawnRule.h"
#include "player/gameplay/StrategySpawnPoint.h"

namespace game {

// The island hub's spawn point: the plane's landing on the first visit, then the spot of the
// latest completed rule.
class PlayerSpawnPointWendrikIsland final : public StrategySpawnPoint {
public:
    // Set in the scene; `landingCinematic` is the object carrying the landing's cinematic.
    engine::AssetRef<CameraFollowTargetConfig> cameraFollowPlayer;
    engine::Ref<engine::Transform> originalSpawnPosition;
    engine::Ref<engine::GameObject> landingCinematic;
    std::vector<PlayerSpawnRule> spawnRules;

    static void Describe(engine::Schema<PlayerSpawnPointWendrikIsland>& s);

protected:
    void SetStrategy(IPlayerSpawnerService& spawner) override;
};

}  // namespace game
