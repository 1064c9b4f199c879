/*
 * Declares a spawn strategy that lives across an animation, not just one call. It keeps what the
 * delayed step needs: references to the services, Refs to the truck's scene objects, the held
 * input and a lifetime that tells the callback whether the strategy still exists. The choice of
 * spot is left to SpawnRules, which both the public getter and the spawn itself go through.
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

namespace game {

class ICompletedObjectives;
class IEnemyPauses;
class INavigationService;
class IPlayerCoreFacade;
class IPlayerSpawnerService;
class ISounds;
class IVehicleVisualsChanger;
class MapProvider;

// The airport hub: until the first rule's objective is completed the truck drives in first
// with the camera on it and the joystick off; the player then lands at the spot of the rules.
class AirportSpawnStrategy final : public IPlayerSpawnStrategy {
public:
    using Deps =
        engine::Deps<IPlayerSpawnerService, IPlayerCoreFacade, ICompletedObjectives, MapProvider,
                     ISounds, INavigationService, IEnemyPauses, engine::Transform,
                     IVehicleVisualsChanger, engine::AssetRef<CameraFollowTargetConfig>,
                     engine::Transform, std::vector<PlayerSpawnRule>, IInputService>;

    // The order must match Deps. Two parameters are plain transforms, the truck first and the
    // truck's spawn position second, so swapping them would compile and put the wrong one to use.
    AirportSpawnStrategy(IPlayerSpawnerService& spawner, IPlayerCoreFacade& playerCore,
                         ICompletedObjectives& objectives, MapProvider& mapProvider,
                         ISounds& sounds, INavigationService& navigation, IEnemyPauses& enemies,
                         engine::Transform& vehicleTransform,
                         IVehicleVisualsChanger& vehicleVisualsChanger,
                         engine::AssetRef<CameraFollowTargetConfig> cameraFollowTargetConfig,
                         engine::Transform& truckSpawnPosition,
                         std::vector<PlayerSpawnRule> spawnRules, IInputService& input);
    // The truck's arrival calls back into this very object.
    AirportSpawnStrategy(const AirportSpawnStrategy&) = delete;
    AirportSpawnStrategy& operator=(const AirportSpawnStrategy&) = delete;

    // Worked out at each call, so the spot can change between two calls as objectives are
    // completed.
    engine::Vector3 GetCurrentSpawnSpot() override { return rules_.CurrentSpot(); }
    void StartSpawnSequence() override;

private:
    void PlayVehicleArrival();
    // The common end of both paths, with or without the truck.
    void SpawnPlayer();
    void FollowWithCamera(engine::Transform& target) const;

    IPlayerSpawnerService& spawner_;
    IPlayerCoreFacade& playerCore_;
    ISounds& sounds_;
    INavigationService& navigation_;
    IEnemyPauses& enemies_;
    // Ends with the strategy, so replacing it in mid-drive gives the input back even though the
    // arrival callback never reaches SpawnPlayer.
    HeldInput input_;
    // Refs instead of references, because the truck belongs to the scene and may be gone before
    // the arrival ends; they're checked before use.
    engine::Ref<engine::Transform> vehicleTransform_;
    engine::Ref<IVehicleVisualsChanger> vehicleVisualsChanger_;
    engine::AssetRef<CameraFollowTargetConfig> cameraFollowTargetConfig_;
    SpawnRules rules_;
    // Keep this last: members are destroyed in reverse order, so watches expire before the other
    // members are torn down.
    engine::Lifetime lifetime_;
};

}  // namespace game
