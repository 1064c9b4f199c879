/*
 * Gathers the run's gameplay services behind one object and makes it known to the nests core for
 * as long as it lives. It holds references only, so the services must outlive it.
 */
#include "nests/gameplay/ZombieNestsGameplayFacade.h"

namespace game {

ZombieNestsGameplayFacade::ZombieNestsGameplayFacade(
    IZombieNestsChunkFactory& chunkFactory, IZombieNestsCoreGameplay& nestsCore,
    IZombieNestBarrelsRegistry& barrels, IZombieNestGameplayProgressService& progress,
    IZombieNestRevivePointsRegistry& revivePoints, IZombieNestGooPuddleRegistry& puddles,
    IZombieNestsCompletableHandlersRegistry& completableHandlers,
    IZombieNestsGeneratorService& generator, IZombieNestEnemySpawnPointsRegistry& spawnPoints,
    IZombieNestsEnemyTracker& enemyTracker)
    : chunkFactory_(chunkFactory),
      nestsCore_(nestsCore),
      barrels_(barrels),
      progress_(progress),
      revivePoints_(revivePoints),
      puddles_(puddles),
      completableHandlers_(completableHandlers),
      generator_(generator),
      spawnPoints_(spawnPoints),
      enemyTracker_(enemyTracker) {
    // Done in the body, once all the references are bound, so the core never receives a half-built
    // facade.
    nestsCore_.SetGameplay(this);
}

// A later run's facade has already taken the core's hold; it is left alone.
ZombieNestsGameplayFacade::~ZombieNestsGameplayFacade() {
    // The core keeps a plain pointer, which must not outlast this object. Without the test,
    // destroying facade A after B was made would clear B.
    if (nestsCore_.Gameplay() == this) {
        nestsCore_.SetGameplay(nullptr);
    }
}

}  // namespace game
