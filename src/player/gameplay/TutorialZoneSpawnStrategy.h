#pragma once

#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/player/IPlayerSpawnStrategy.h"

namespace game {

class IPlayerSpawnerService;
class ISaveDataService;

// The tutorial zone: at the tutorial's start until the tutorial is completed, then at the camp.
class TutorialZoneSpawnStrategy final : public IPlayerSpawnStrategy {
public:
    using Deps =
        engine::Deps<IPlayerSpawnerService, ISaveDataService, engine::Transform, engine::Transform>;

    TutorialZoneSpawnStrategy(IPlayerSpawnerService& spawner, ISaveDataService& saveDataService,
                              engine::Transform& campSpawnPoint,
                              engine::Transform& tutorialSpawnPoint)
        : spawner_(spawner),
          saveDataService_(saveDataService),
          campSpawnPoint_(&campSpawnPoint),
          tutorialSpawnPoint_(&tutorialSpawnPoint) {}

    engine::Vector3 GetCurrentSpawnSpot() override;
    void StartSpawnSequence() override;

private:
    IPlayerSpawnerService& spawner_;
    ISaveDataService& saveDataService_;
    engine::Ref<engine::Transform> campSpawnPoint_;
    engine::Ref<engine::Transform> tutorialSpawnPoint_;
};

}  // namespace game
