#pragma once

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/nests/IZombieNestCalculatorService.h"
#include "foundation/contracts/nests/IZombieNestEnemyCalculator.h"
#include "foundation/contracts/nests/IZombieNestsLevelsService.h"
#include "nests/IZombieNestsCoreFacade.h"

// The zombie nests services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No nest run is ever unfinished until the mode exists.
// No nest level is ever completed yet, so none holds mutagen to collect. No nest map is ever
// loaded, so the enemy numbers of a level are never asked for; they read 0.
struct ZombieNestsCoreFacade final
    : Placeholder<ZombieNestsCoreFacade, WithAsyncInit, WithDispose, Serves<IZombieNestsCoreFacade>,
                  Serves<IZombieNestsLevelsService>, Serves<IZombieNestCalculatorService>,
                  Serves<IZombieNestEnemyCalculator>>,
      IZombieNestsGlobalProgressService {
    IZombieNestsGlobalProgressService& GlobalProgress() override { return *this; }
    int GetLastUncompletedLevelNumber() override { return 1; }
    int CalculateTotalMutagensToCollect(int) override { return 0; }
    float CalculateHp(int) override { return 0.0F; }
    float CalculateDamage(int) override { return 0.0F; }
    bool HasUnfinishedNestData() override { return false; }
    void ContinueZombieNest() override {}
};
struct ZombieNestsGlobalProgressService final : Placeholder<ZombieNestsGlobalProgressService> {};
struct ZombieNestsSaveService final : Placeholder<ZombieNestsSaveService> {};
struct ZombieNestCalculatorService final : Placeholder<ZombieNestCalculatorService> {};
struct ZombieNestsLevelsService final : Placeholder<ZombieNestsLevelsService> {};
struct ZombieNestsPiggyBankService final : Placeholder<ZombieNestsPiggyBankService> {};
struct ZombieNestsGasMasksService final : Placeholder<ZombieNestsGasMasksService> {};
struct ZombieNestsAnalyticsService final : Placeholder<ZombieNestsAnalyticsService> {};
using ZombieNestsCoreInstaller =
    FeatureInstaller<ZombieNestsCoreFacade, ZombieNestsGlobalProgressService,
                     ZombieNestsSaveService, ZombieNestCalculatorService, ZombieNestsLevelsService,
                     ZombieNestsPiggyBankService, ZombieNestsGasMasksService,
                     ZombieNestsAnalyticsService>;
struct OpenGetMoreGasMasksCommand final : Placeholder<OpenGetMoreGasMasksCommand> {};

// Scene services of a nest run.
struct ZombieNestsGameplayFacade final
    : Placeholder<ZombieNestsGameplayFacade, WithInit, WithTick> {};
struct ZombieNestsChunkFactory final : Placeholder<ZombieNestsChunkFactory> {};
struct ZombieNestBarrelsRegistryService final : Placeholder<ZombieNestBarrelsRegistryService> {};
struct ZombieNestGameplayProgressService final : Placeholder<ZombieNestGameplayProgressService> {};
struct ZombieNestRevivePointsRegistryService final
    : Placeholder<ZombieNestRevivePointsRegistryService> {};
struct ZombieNestsGeneratorService final : Placeholder<ZombieNestsGeneratorService> {};
struct ZombieNestEnemySpawnPointsRegistry final : Placeholder<ZombieNestEnemySpawnPointsRegistry> {
};
struct ZombieNestGooPuddleRegistryService final : Placeholder<ZombieNestGooPuddleRegistryService> {
};
struct ZombieNestsCompletableHandlersRegistry final
    : Placeholder<ZombieNestsCompletableHandlersRegistry> {};
struct ZombieNestBarrelsWaypointsService final : Placeholder<ZombieNestBarrelsWaypointsService> {};
struct ZombieNestEnemySpawningService final : Placeholder<ZombieNestEnemySpawningService> {};
struct ZombieNestsEnemyTrackerService final : Placeholder<ZombieNestsEnemyTrackerService> {};
struct ZombieNestFinishService final : Placeholder<ZombieNestFinishService> {};
struct ZombieNestWaypointArrowService final : Placeholder<ZombieNestWaypointArrowService> {};
using ZombieNestsGameplayInstaller =
    FeatureInstaller<ZombieNestsGameplayFacade, ZombieNestsChunkFactory,
                     ZombieNestBarrelsRegistryService, ZombieNestGameplayProgressService,
                     ZombieNestRevivePointsRegistryService, ZombieNestsGeneratorService,
                     ZombieNestEnemySpawnPointsRegistry, ZombieNestGooPuddleRegistryService,
                     ZombieNestsCompletableHandlersRegistry, ZombieNestBarrelsWaypointsService,
                     ZombieNestEnemySpawningService, ZombieNestsEnemyTrackerService,
                     ZombieNestFinishService, ZombieNestWaypointArrowService>;
struct ZombieNestsResourceHandleService final : Placeholder<ZombieNestsResourceHandleService> {};

}  // namespace game::pending
