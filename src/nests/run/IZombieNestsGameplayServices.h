#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "nests/run/IZombieNestEnemySpawnPoints.h"
#include "nests/run/IZombieNestRevivePointsRegistry.h"

namespace game {

class IZombieNestsChunkFactory;
class IZombieNestsEnemyTracker;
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

// A one-shot object of the level whose completion the run keeps by its GUID.
class IZombieNestCompletableHandler {
public:
    virtual ~IZombieNestCompletableHandler() = default;
    // Empty when the handler was authored without one; such a handler is never saved.
    virtual const std::string& Guid() const = 0;
    // Completes every completable on the handler's object, in order.
    virtual void AutoComplete() = 0;
};

// The level's enabled completable handlers in registration order; a null or listed handler is
// not added again and an unlisted one is not removed.
class IZombieNestsCompletableHandlersRegistry {
public:
    virtual ~IZombieNestsCompletableHandlersRegistry() = default;
    virtual void RegisterCompletableHandler(IZombieNestCompletableHandler* handler) = 0;
    virtual void UnregisterCompletableHandler(IZombieNestCompletableHandler* handler) = 0;
    // Records the GUID in the unfinished nest once.
    virtual void SaveCompletion(const std::string& guid) = 0;
    // Handlers the save records as completed in this run complete themselves again.
    virtual void RestoreState() = 0;
};

// The nest run's scene services as its level build and play reach them.
class IZombieNestsGameplayServices : public IZombieNestsGameplayFacade {
public:
    virtual IZombieNestsChunkFactory& ChunkFactory() = 0;
    virtual IZombieNestGameplayProgressService& GameplayProgressService() = 0;
    virtual IZombieNestsGeneratorService& GeneratorService() = 0;
    IZombieNestBarrelsRegistry& BarrelsRegistry() override = 0;
    virtual IZombieNestGooPuddleRegistry& PuddlesRegistry() = 0;
    virtual IZombieNestEnemySpawnPointsRegistry& SpawnPointsRegistry() = 0;
    // Bound in the nest scene for its enemy spawners.
    virtual IZombieNestsEnemyTracker& EnemyTracker() = 0;
    virtual IZombieNestsCompletableHandlersRegistry& CompletableHandlersRegistry() = 0;
    IZombieNestRevivePointsRegistry& RevivePointsRegistry() override = 0;
    // Called by the level's player spawn point with its own position; the last one wins.
    virtual void SetPlayerSpawnPoint(const engine::Vector3& position) = 0;
};

}  // namespace game
