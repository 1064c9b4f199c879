/*
 * Holds one nest run's services behind a single object: the container passes them in by reference,
 * and each accessor hands out the very object it was given. The level build and play therefore
 * share one set of registries and one progress object, whichever interface they ask through. The
 * only value kept here is the player's spawn position; the rest of the state lives in the
 * services. Nothing is checked or created on access, so the accessors are cheap and cannot fail.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "nests/generator/IZombieNestsChunkFactory.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

// One nest run's scene services. It hands itself to the nests core when made and takes
// itself back when it goes, so nothing outside the scene reaches a dead run.
class ZombieNestsGameplayFacade final : public IZombieNestsGameplayServices {
public:
    using Deps = engine::Deps<IZombieNestsChunkFactory, IZombieNestsCoreGameplay,
                              IZombieNestBarrelsRegistry, IZombieNestGameplayProgressService,
                              IZombieNestRevivePointsRegistry, IZombieNestGooPuddleRegistry,
                              IZombieNestsCompletableHandlersRegistry, IZombieNestsGeneratorService,
                              IZombieNestEnemySpawnPointsRegistry, IZombieNestsEnemyTracker>;
    // Also as the run's facade, so the scene's resource collector finds the run.
    using Contracts = engine::Contracts<IZombieNestsGameplayServices, IZombieNestsGameplayFacade>;

    // The parameters stand in the same order as in Deps, and a new service has to be added to
    // both. They are kept as references, so each service must outlive this object.
    ZombieNestsGameplayFacade(
        IZombieNestsChunkFactory& chunkFactory, IZombieNestsCoreGameplay& nestsCore,
        IZombieNestBarrelsRegistry& barrels, IZombieNestGameplayProgressService& progress,
        IZombieNestRevivePointsRegistry& revivePoints, IZombieNestGooPuddleRegistry& puddles,
        IZombieNestsCompletableHandlersRegistry& completableHandlers,
        IZombieNestsGeneratorService& generator, IZombieNestEnemySpawnPointsRegistry& spawnPoints,
        IZombieNestsEnemyTracker& enemyTracker);
    ~ZombieNestsGameplayFacade() override;
    // A copy would be a second object standing for the same run, with a destructor of its own, so
    // copying and assigning are ruled out.
    ZombieNestsGameplayFacade(const ZombieNestsGameplayFacade&) = delete;
    ZombieNestsGameplayFacade& operator=(const ZombieNestsGameplayFacade&) = delete;

    engine::Vector3 PlayerSpawnPosition() const override { return playerSpawnPosition_; }
    void SetPlayerSpawnPoint(const engine::Vector3& position) override {
        playerSpawnPosition_ = position;
    }
    IZombieNestsChunkFactory& ChunkFactory() override { return chunkFactory_; }
    // The same object as GameplayProgressService gives, seen through its narrower base interface;
    // a change made through one is seen through the other.
    IZombieNestsGameplayProgress& GameplayProgress() override { return progress_; }
    IZombieNestGameplayProgressService& GameplayProgressService() override { return progress_; }
    // Returns the full registry, not just its query base, so callers holding
    // IZombieNestsGameplayServices can register and unregister barrels too.
    IZombieNestBarrelsRegistry& BarrelsRegistry() override { return barrels_; }
    IZombieNestGooPuddleRegistry& PuddlesRegistry() override { return puddles_; }
    IZombieNestRevivePointsRegistry& RevivePointsRegistry() override { return revivePoints_; }
    IZombieNestsGeneratorService& GeneratorService() override { return generator_; }
    IZombieNestEnemySpawnPointsRegistry& SpawnPointsRegistry() override { return spawnPoints_; }
    IZombieNestsEnemyTracker& EnemyTracker() override { return enemyTracker_; }
    IZombieNestsCompletableHandlersRegistry& CompletableHandlersRegistry() override {
        return completableHandlers_;
    }

private:
    IZombieNestsChunkFactory& chunkFactory_;
    // The one dependency without an accessor: it is kept for this object's own use.
    IZombieNestsCoreGameplay& nestsCore_;
    IZombieNestBarrelsRegistry& barrels_;
    IZombieNestGameplayProgressService& progress_;
    IZombieNestRevivePointsRegistry& revivePoints_;
    IZombieNestGooPuddleRegistry& puddles_;
    IZombieNestsCompletableHandlersRegistry& completableHandlers_;
    IZombieNestsGeneratorService& generator_;
    IZombieNestEnemySpawnPointsRegistry& spawnPoints_;
    IZombieNestsEnemyTracker& enemyTracker_;
    // Stands until a spawn point reports its position, so a level without one puts the player one
    // unit above the origin, where the start chunk is created.
    engine::Vector3 playerSpawnPosition_{0.0F, 1.0F, 0.0F};
};

}  // namespace game
