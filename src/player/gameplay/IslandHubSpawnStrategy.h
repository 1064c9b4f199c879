/*
 * Declares the strategy that decides where and when the player enters the island hub. The spot
 * comes from SpawnRules, the checkpoint service tells whether the landing is still due, and
 * HeldInput keeps the joystick off while it plays. Since the landing finishes through a callback
 * into this object, the object must stay at one address, and its lifetime member lets that
 * callback notice that the strategy is gone.
 */
#pragma once

#include <vector>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/References.h"
#include "foundation/contracts/player/IPlayerSpawnStrategy.h"
#include "player/gameplay/HeldInput.h"
#include "player/gameplay/PlayerSpawnRule.h"
#include "player/gameplay/SpawnRules.h"

namespace engine {
class GameObject;
}

namespace game {

class ICheckpointService;
class ICinematicPlayer;
class ICompletedObjectives;
class IEnemyPauses;
class INavigationService;
class IPlayerCoreFacade;
class IPlayerSpawnerService;
class MapProvider;

// The island hub: the plane's landing plays once per save, the player then appears at the spot
// of the latest completed rule.
class IslandHubSpawnStrategy final : public IPlayerSpawnStrategy {
public:
    // Key under which the played landing is stored; with a different text, existing saves would
    // play the landing again.
    static constexpr const char* kPlaneLandedCheckpoint = "PLANE_LANDED";

    using Deps =
        engine::Deps<IPlayerSpawnerService, IPlayerCoreFacade, ICheckpointService,
                     ICompletedObjectives, MapProvider, IEnemyPauses, INavigationService,
                     ICinematicPlayer, IInputService, engine::AssetRef<CameraFollowTargetConfig>,
                     engine::Transform, engine::GameObject, std::vector<PlayerSpawnRule>>;

    // The parameters stand in the order of Deps. The objectives, map provider, spawn rules and
    // original position are not kept here but handed on to rules_.
    IslandHubSpawnStrategy(IPlayerSpawnerService& spawner, IPlayerCoreFacade& playerCore,
                           ICheckpointService& checkpoints, ICompletedObjectives& objectives,
                           MapProvider& mapProvider, IEnemyPauses& enemies,
                           INavigationService& navigation, ICinematicPlayer& cinematics,
                           IInputService& input,
                           engine::AssetRef<CameraFollowTargetConfig> cameraFollowPlayer,
                           engine::Transform& originalSpawnPosition,
                           engine::GameObject& landingCinematic,
                           std::vector<PlayerSpawnRule> spawnRules);
    // The landing calls back into this very object.
    IslandHubSpawnStrategy(const IslandHubSpawnStrategy&) = delete;
    IslandHubSpawnStrategy& operator=(const IslandHubSpawnStrategy&) = delete;

    engine::Vector3 GetCurrentSpawnSpot() override { return rules_.CurrentSpot(); }
    void StartSpawnSequence() override;

private:
    void SpawnPlayer();

    IPlayerSpawnerService& spawner_;
    IPlayerCoreFacade& playerCore_;
    ICheckpointService& checkpoints_;
    IEnemyPauses& enemies_;
    INavigationService& navigation_;
    ICinematicPlayer& cinematics_;
    HeldInput input_;
    engine::AssetRef<CameraFollowTargetConfig> cameraFollowPlayer_;
    // May be empty: StartSpawnSequence tests it and then spawns without the landing.
    engine::Ref<engine::GameObject> landingCinematic_;
    SpawnRules rules_;
    // The last member, so it is destroyed first: a pending callback finds it expired before the
    // members it would use are gone.
    engine::Lifetime lifetime_;
};

}  // namespace game
