#pragma once

#include "engine/di/Declarations.h"
#include "player/gameplay/TwoSpotSpawnStrategy.h"

namespace game {

class ISaveDataService;

// The tutorial zone: at the camp once the tutorial is completed, before that at its start.
class TutorialZoneSpawnStrategy final : public TwoSpotSpawnStrategy {
public:
    using Deps =
        engine::Deps<IPlayerSpawnerService, ISaveDataService, engine::Transform, engine::Transform>;

    TutorialZoneSpawnStrategy(IPlayerSpawnerService& spawner, ISaveDataService& saveDataService,
                              engine::Transform& campSpawnPoint,
                              engine::Transform& tutorialSpawnPoint)
        : TwoSpotSpawnStrategy(spawner, campSpawnPoint, "campSpawn", tutorialSpawnPoint,
                               "tutorialSpawn"),
          saveDataService_(saveDataService) {}

private:
    bool PicksFirst() override;

    ISaveDataService& saveDataService_;
};

}  // namespace game
