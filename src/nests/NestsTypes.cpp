#include "nests/NestsTypes.h"

#include "nests/gameplay/ZombieNestChunksParent.h"
#include "nests/gameplay/ZombieNestCompletableHandler.h"
#include "nests/gameplay/ZombieNestPlayerSpawnPoint.h"
#include "nests/gameplay/ZombieNestRevivePoint.h"
#include "nests/generator/EnableObjectsOnMiniGameCompleted.h"
#include "nests/generator/ZombieNestChunk.h"

namespace game {

void RegisterNestsTypes(engine::TypeRegistry& types) {
    types.Register<ZombieNestChunk>("ZombieNestChunk");
    types.Register<EnableObjectsOnMiniGameCompleted>("EnableObjectsOnMiniGameCompleted");
    types.Register<ZombieNestRevivePoint>("ZombieNestRevivePoint");
    types.Register<ZombieNestPlayerSpawnPoint>("ZombieNestPlayerSpawnPoint");
    types.Register<ZombieNestCompletableHandler>("ZombieNestCompletableHandler");
    types.Register<ZombieNestChunksParent>("ZombieNestChunksParent");
}

}  // namespace game
