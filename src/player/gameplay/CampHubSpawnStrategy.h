#pragma once

#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/player/IPlayerSpawnStrategy.h"

namespace game {

class IObjectiveOrder;
class IPlayerSpawnerService;

// The camp hub: a player who has completed none of the scene's objectives arrives by the car,
// everyone else in the centre of the camp.
class CampHubSpawnStrategy final : public IPlayerSpawnStrategy {
public:
    using Deps =
        engine::Deps<IPlayerSpawnerService, IObjectiveOrder, engine::Transform, engine::Transform>;

    CampHubSpawnStrategy(IPlayerSpawnerService& spawner, IObjectiveOrder& objectives,
                         engine::Transform& carSpawnPoint, engine::Transform& centerSpawnPoint)
        : spawner_(spawner),
          objectives_(objectives),
          carSpawnPoint_(&carSpawnPoint),
          centerSpawnPoint_(&centerSpawnPoint) {}

    engine::Vector3 GetCurrentSpawnSpot() override;
    void StartSpawnSequence() override;

private:
    IPlayerSpawnerService& spawner_;
    IObjectiveOrder& objectives_;
    engine::Ref<engine::Transform> carSpawnPoint_;
    engine::Ref<engine::Transform> centerSpawnPoint_;
};

}  // namespace game
