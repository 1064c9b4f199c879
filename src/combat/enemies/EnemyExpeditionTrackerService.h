#pragma once

#include <map>

#include "combat/enemies/IEnemyServices.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class ISceneService;
class IZonesQueries;

// Counts per kind what an expedition scene spawned. A kind that reached its remote cap leaves
// the masks asked for; the others stay, so one capped kind does not turn a run into walkers
// only. The counts start at zero with every scene, a run being one loaded expedition scene.
class EnemyExpeditionTrackerService final : public IEnemyExpeditionTrackerService {
public:
    using Deps = engine::Deps<IConfigsService, IZonesQueries, ISceneService>;
    using Contracts = engine::Contracts<IEnemyExpeditionTrackerService>;

    EnemyExpeditionTrackerService(IConfigsService& configsService, IZonesQueries& zones,
                                  ISceneService& sceneService);

    void FilterAvailableEnemies(EnemyType& mask) override;
    void RegisterEnemyType(EnemyType enemyType) override;

private:
    IConfigsService& configsService_;
    IZonesQueries& zones_;
    std::map<EnemyType, int> spawnedEnemies_;
    engine::ScopedSubscription sceneChanged_;
};

}  // namespace game
