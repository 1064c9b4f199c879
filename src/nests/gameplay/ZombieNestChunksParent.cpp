/*
 * Hands this object's transform to the chunk factory as the parent for generated chunks, as soon
 * as the injector calls Construct with the gameplay services.
 */
#include "nests/gameplay/ZombieNestChunksParent.h"

#include "engine/di/Instantiator.h"
#include "nests/generator/IZombieNestsChunkFactory.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

void ZombieNestChunksParent::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ZombieNestChunksParent::Construct);
}

void ZombieNestChunksParent::Construct(IZombieNestsGameplayServices& gameplay) {
    gameplay.ChunkFactory().SetGeneratedChunksParent(*transform());
}

}  // namespace game
