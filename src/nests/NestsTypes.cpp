#include "nests/NestsTypes.h"

#include "nests/gameplay/ZombieNestEnemySpawnPoint.h"
#include "nests/gameplay/ZombieNestFinalBarrel.h"
#include "nests/gameplay/ZombieNestGooPuddle.h"
#include "nests/gameplay/ZombieNestGooPuddleAnimator.h"
#include "nests/gameplay/ZombieNestRegularBarrel.h"
#include "nests/generator/ZombieNestChunk.h"

namespace game {

void RegisterNestsTypes(engine::TypeRegistry& types) {
    types.Register<ZombieNestChunk>("ZombieNestChunk");
    types.Register<ZombieNestRegularBarrel>("ZombieNestRegularBarrel");
    types.Register<ZombieNestFinalBarrel>("ZombieNestFinalBarrel");
    types.Register<ZombieNestGooPuddle>("ZombieNestGooPuddle");
    types.Register<ZombieNestGooPuddleAnimator>("ZombieNestGooPuddleAnimator");
    types.Register<ZombieNestEnemySpawnPoint>("ZombieNestEnemySpawnPoint");
}

}  // namespace game
