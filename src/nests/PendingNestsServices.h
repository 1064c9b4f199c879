#pragma once

#include "engine/core/Log.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/nests/IZombieNestCalculatorService.h"
#include "foundation/contracts/nests/IZombieNestEnemyCalculator.h"
#include "foundation/contracts/nests/IZombieNestsEntry.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "foundation/contracts/nests/IZombieNestsLevelsService.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "nests/run/IZombieNestsGameplayServices.h"
#include "persistence/records/ZombieNestsData.h"

// The zombie nests services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No nest run is ever unfinished, or played, until the mode exists; a request for the nests
// map is logged.
// No nest level is ever completed yet, so none holds mutagen to collect. No nest map is ever
// loaded, so the enemy numbers of a level are never asked for; they read 0.
struct ZombieNestsCoreFacade final
    : Placeholder<ZombieNestsCoreFacade, WithAsyncInit, WithDispose, Serves<IZombieNestsCoreFacade>,
                  Serves<IZombieNestsLevelsService>, Serves<IZombieNestCalculatorService>,
                  Serves<IZombieNestEnemyCalculator>, Serves<IZombieNestsEntry>,
                  Serves<IZombieNestsCoreGameplay>>,
      IZombieNestsGlobalProgressService,
      IZombieNestsSaveService,
      IZombieNestsCalculator {
    IZombieNestsGlobalProgressService& GlobalProgress() override { return *this; }
    IZombieNestsLevelsService& Levels() override { return *this; }
    IZombieNestsSaveService& Saves() override { return *this; }
    IZombieNestsCalculator& Calculator() override { return *this; }
    int GetLastUncompletedLevelNumber() override { return 1; }
    int GetCurrentLevel() override { return 1; }
    int GetCurrentNestCollectedMutagen() override { return 0; }
    int CalculateTotalMutagensToCollect(int) override { return 0; }
    int CalculateMutagenPerRegularBarrel(int) override { return 0; }
    int CalculateMutagenFromFinalBarrels(int) override { return 0; }
    std::uint32_t GetCurrentSeed() override { return 0; }
    ZombieNestsData& GetZombieNestsSaveData() override { return nests; }
    bool HasAmountOfMutagenInBarrel(const std::string&) override { return false; }
    int GetMutagenInBarrel(const std::string&) override { return 0; }
    void SetMutagenInBarrel(const std::string&, int) override {}
    void SaveFirstTimePlay() override {}
    float CalculateHp(int) override { return 0.0F; }
    float CalculateDamage(int) override { return 0.0F; }
    bool HasUnfinishedNestData() override { return false; }
    void ContinueZombieNest() override {}
    bool IsPlayedAtLeastOnce() override { return nests.IsPlayedAtLeastOnce; }
    void OpenZombieNestsMap() override { engine::log::Info("OpenZombieNestsMap"); }
    IZombieNestsGameplayFacade* Gameplay() override { return gameplay; }
    void SetGameplay(IZombieNestsGameplayFacade* run) override { gameplay = run; }

    ZombieNestsData nests;
    IZombieNestsGameplayFacade* gameplay = nullptr;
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
// A nest level without chunks, barrels, puddles or revive points, built at once; no mutagen is
// ever collected in it. It hands itself to the nests core while it lives.
struct ZombieNestsGameplayFacade final : Placeholder<ZombieNestsGameplayFacade, WithInit, WithTick,
                                                     Serves<IZombieNestsGameplayServices>>,
                                         IZombieNestGameplayProgressService,
                                         IZombieNestsGeneratorService,
                                         IZombieNestBarrelsRegistry,
                                         IZombieNestRevivePointsQueries,
                                         IZombieNestGooPuddleRegistry,
                                         IZombieNestsCompletableHandlersRegistry {
    // Also as the run's facade, so the scene's resource collector finds the run.
    using Contracts = engine::Contracts<IPlaceholder<ZombieNestsGameplayFacade>,
                                        engine::IInitializable, engine::ITickable,
                                        IZombieNestsGameplayServices, IZombieNestsGameplayFacade>;
    using Deps = engine::Deps<IZombieNestsCoreGameplay>;

    explicit ZombieNestsGameplayFacade(IZombieNestsCoreGameplay& nestsCore) : core(nestsCore) {
        core.SetGameplay(this);
    }
    ~ZombieNestsGameplayFacade() override {
        if (core.Gameplay() == this) {
            core.SetGameplay(nullptr);
        }
    }
    ZombieNestsGameplayFacade(const ZombieNestsGameplayFacade&) = delete;
    ZombieNestsGameplayFacade& operator=(const ZombieNestsGameplayFacade&) = delete;

    engine::Vector3 PlayerSpawnPosition() const override { return {0.0F, 1.0F, 0.0F}; }
    IZombieNestsGameplayProgress& GameplayProgress() override { return *this; }
    IZombieNestRevivePointsQueries& RevivePointsRegistry() override { return *this; }
    IZombieNestGameplayProgressService& GameplayProgressService() override { return *this; }
    IZombieNestsGeneratorService& GeneratorService() override { return *this; }
    IZombieNestBarrelsRegistry& BarrelsRegistry() override { return *this; }
    IZombieNestGooPuddleRegistry& PuddlesRegistry() override { return *this; }
    IZombieNestsCompletableHandlersRegistry& CompletableHandlersRegistry() override {
        return *this;
    }
    void AccumulateMutagen(int) override {}
    int GetCollectedMutagen() override { return 0; }
    bool IsLevelBuildingFinished() const override { return buildingFinished; }
    void SetIsLevelBuildingFinished(bool finished) override { buildingFinished = finished; }
    void CheckForDefeat() override {}
    void CheckForAllMutagenCollected() override {}
    engine::Task<void> GenerateChunks(MTRandomModule&) override { return engine::CompletedTask(); }
    const std::vector<IZombieNestBarrel*>& Barrels() const override { return none; }
    const std::vector<IZombieNestBarrel*>& FinalBarrels() const override { return none; }
    int GetMutagenInBarrelsAmount() const override { return 0; }
    const engine::Transform* GetBarrelWithLowestCoordinateZ() const override { return nullptr; }
    const engine::Transform* GetClosestRevivePoint(const engine::Vector3&) const override {
        return nullptr;
    }
    void UnregisterBarrel(IZombieNestBarrel&) override {}
    const std::vector<IZombieNestGooPuddle*>& Puddles() const override { return noPuddles; }
    void RestoreState() override {}

    IZombieNestsCoreGameplay& core;
    bool buildingFinished = false;
    std::vector<IZombieNestBarrel*> none;
    std::vector<IZombieNestGooPuddle*> noPuddles;
};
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

}  // namespace game::pending
