#include "nests/NestsTypes.h"

#include "nests/generator/ZombieNestChunk.h"

namespace game {

void RegisterNestsTypes(engine::TypeRegistry& types) {
    types.Register<ZombieNestChunk>("ZombieNestChunk");
}

}  // namespace game
