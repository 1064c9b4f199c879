#pragma once

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "nests/run/IZombieNestsGameplayServices.h"

// The zombie nests services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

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
                                         IZombieNestEnemySpawnPointsRegistry,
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
    IZombieNestEnemySpawnPointsRegistry& SpawnPointsRegistry() override { return *this; }
    IZombieNestsCompletableHandlersRegistry& CompletableHandlersRegistry() override {
        return *this;
    }
    void AccumulateMutagen(int) override {}
    int GetCollectedMutagen() override { return 0; }
    bool IsLevelBuildingFinished() const override { return buildingFinished; }
    void SetIsLevelBuildingFinished(bool finished) override { buildingFinished = finished; }
    void CheckForDefeat() override {}
    void CheckForAllMutagenCollected() override {}
    void Initialize() override {}
    bool IsAllCurrentLevelMutagenCollected() override { return false; }
    engine::Event<int>& OnMutagenCollected() override { return mutagenCollected; }
    engine::Event<>& OnAllMutagenCompleted() override { return allMutagenCompleted; }
    engine::Task<void> GenerateChunks(MTRandomModule&) override { return engine::CompletedTask(); }
    const std::vector<IZombieNestBarrel*>& Barrels() const override { return none; }
    const std::vector<IZombieNestBarrel*>& FinalBarrels() const override { return none; }
    int GetMutagenInBarrelsAmount() const override { return 0; }
    const engine::Transform* GetBarrelWithLowestCoordinateZ() const override { return nullptr; }
    const engine::Transform* GetClosestRevivePoint(const engine::Vector3&) const override {
        return nullptr;
    }
    void RegisterBarrel(IZombieNestBarrel&) override {}
    void UnregisterBarrel(IZombieNestBarrel&) override {}
    void RegisterFinalBarrel(IZombieNestBarrel&) override {}
    void UnregisterFinalBarrel(IZombieNestBarrel&) override {}
    IZombieNestBarrel* NextBarrel() const override { return nullptr; }
    IZombieNestBarrel* GetClosestBarrel(const engine::Vector3&) const override { return nullptr; }
    engine::Event<IZombieNestBarrel&>& OnBarrelRegistered() override { return barrelEvent; }
    engine::Event<IZombieNestBarrel&>& OnBarrelUnregistered() override { return barrelEvent; }
    const std::vector<IZombieNestGooPuddle*>& Puddles() const override { return noPuddles; }
    void RegisterPuddle(IZombieNestGooPuddle&) override {}
    void UnregisterPuddle(IZombieNestGooPuddle&) override {}
    const std::vector<IZombieNestEnemySpawnPoint*>& SpawnPoints() const override {
        return noSpawnPoints;
    }
    void RegisterSpawnPoint(IZombieNestEnemySpawnPoint&) override {}
    void UnregisterSpawnPoint(IZombieNestEnemySpawnPoint&) override {}
    engine::Event<IZombieNestEnemySpawnPoint&>& OnSpawnPointRegistered() override {
        return spawnPointEvent;
    }
    engine::Event<IZombieNestEnemySpawnPoint&>& OnSpawnPointUnregistered() override {
        return spawnPointEvent;
    }
    void RestoreState() override {}

    IZombieNestsCoreGameplay& core;
    bool buildingFinished = false;
    std::vector<IZombieNestBarrel*> none;
    std::vector<IZombieNestGooPuddle*> noPuddles;
    std::vector<IZombieNestEnemySpawnPoint*> noSpawnPoints;
    engine::Event<int> mutagenCollected;
    engine::Event<> allMutagenCompleted;
    engine::Event<IZombieNestBarrel&> barrelEvent;
    engine::Event<IZombieNestEnemySpawnPoint&> spawnPointEvent;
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
