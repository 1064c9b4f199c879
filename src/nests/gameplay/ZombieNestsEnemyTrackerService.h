#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/nests/IZombieNestsEnemyTracker.h"

namespace game {

class IConfigsService;
class IEnemyFacade;
class IZombieNestsCoreFacade;

// The nest's cap on the enemies listed by kind: while an active nest lists at least the cap of a
// capped kind (and at least one), every spawner's allowed set is emptied, so it spawns
// its default kind. A cap row of no single known kind is ignored, logged.
class ZombieNestsEnemyTrackerService final : public IZombieNestsEnemyTracker {
public:
    using Deps = engine::Deps<IEnemyFacade, IZombieNestsCoreFacade, IConfigsService>;
    using Contracts = engine::Contracts<IZombieNestsEnemyTracker>;

    ZombieNestsEnemyTrackerService(IEnemyFacade& enemyFacade, IZombieNestsCoreFacade& coreFacade,
                                   IConfigsService& configsService)
        : enemyFacade_(enemyFacade), coreFacade_(coreFacade), configsService_(configsService) {}

    void FilterAvailableEnemies(EnemyType& enemyType) override;

private:
    int GetEnemiesAmountOfType(EnemyType enemyType);

    IEnemyFacade& enemyFacade_;
    IZombieNestsCoreFacade& coreFacade_;
    IConfigsService& configsService_;
};

}  // namespace game
