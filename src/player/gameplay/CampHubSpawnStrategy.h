#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/objectives/IObjectiveOrder.h"
#include "player/gameplay/TwoSpotSpawnStrategy.h"

namespace game {

// The camp hub: a player who has completed none of the scene's objectives arrives by the car,
// everyone else in the centre of the camp.
class CampHubSpawnStrategy final : public TwoSpotSpawnStrategy {
public:
    using Deps =
        engine::Deps<IPlayerSpawnerService, IObjectiveOrder, engine::Transform, engine::Transform>;

    CampHubSpawnStrategy(IPlayerSpawnerService& spawner, IObjectiveOrder& objectives,
                         engine::Transform& carSpawnPoint, engine::Transform& centerSpawnPoint)
        : TwoSpotSpawnStrategy(spawner, carSpawnPoint, "carSpawn", centerSpawnPoint, "centerSpawn"),
          objectives_(objectives) {}

private:
    bool PicksFirst() override { return objectives_.IsFirstObjectivePending(); }

    IObjectiveOrder& objectives_;
};

}  // namespace game
