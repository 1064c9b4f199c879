#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "nests/run/IZombieNestEnemySpawnPoints.h"

namespace game {

class MTRandomModule;

// The run's progress as the level build and play change it; the nest's enemies spawn only
// once the build has finished.
class IZombieNestGameplayProgressService : public IZombieNestsGameplayProgress {
public:
    virtual bool IsLevelBuildingFinished() const = 0;
    virtual void SetIsLevelBuildingFinished(bool finished) = 0;
    // Kills the player when the save says the player died in this run.
    virtual void CheckForDefeat() = 0;
    // Raises the all-collected event once when the level's mutagen is all collected.
    virtual void CheckForAllMutagenCollected() = 0;
    // Follows the player's deaths into the saved run; at the scene's start-up.
    virtual void Initialize() = 0;
    virtual bool IsAllCurrentLevelMutagenCollected() = 0;
    // The amount asked for, also where the level total cut it.
    virtual engine::Event<int>& OnMutagenCollected() = 0;
    virtual engine::Event<>& OnAllMutagenCompleted() = 0;
};

class IZombieNestsGeneratorService {
public:
    virtual ~IZombieNestsGeneratorService() = default;
    // Draws from the given generator only, so one seed gives one layout.
    virtual engine::Task<void> GenerateChunks(MTRandomModule& mtRandom) = 0;
};

// A goo puddle drops its barrels destroyed in the saved world state or inactive.
class IZombieNestGooPuddle {
public:
    virtual ~IZombieNestGooPuddle() = default;
    virtual void CheckForDestroyedBarrels() = 0;
};

class IZombieNestGooPuddleRegistry {
public:
    virtual ~IZombieNestGooPuddleRegistry() = default;
    virtual const std::vector<IZombieNestGooPuddle*>& Puddles() const = 0;
    // A listed puddle is not added twice.
    virtual void RegisterPuddle(IZombieNestGooPuddle& puddle) = 0;
    virtual void UnregisterPuddle(IZombieNestGooPuddle& puddle) = 0;
};

class IZombieNestsCompletableHandlersRegistry {
public:
    virtual ~IZombieNestsCompletableHandlersRegistry() = default;
    // Handlers the save records as completed in this run complete themselves again.
    virtual void RestoreState() = 0;
};

// The nest run's scene services as its level build and play reach them.
class IZombieNestsGameplayServices : public IZombieNestsGameplayFacade {
public:
    virtual IZombieNestGameplayProgressService& GameplayProgressService() = 0;
    virtual IZombieNestsGeneratorService& GeneratorService() = 0;
    IZombieNestBarrelsRegistry& BarrelsRegistry() override = 0;
    virtual IZombieNestGooPuddleRegistry& PuddlesRegistry() = 0;
    virtual IZombieNestEnemySpawnPointsRegistry& SpawnPointsRegistry() = 0;
    virtual IZombieNestsCompletableHandlersRegistry& CompletableHandlersRegistry() = 0;
};

}  // namespace game
