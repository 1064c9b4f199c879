/*
 * Injection is what publishes this pool; one injected later replaces it.
 */
#include "audiofx/vfx/FlightPool.h"

namespace game {

engine::Ref<FlightPool> FlightPool::current_;

void FlightPool::InjectFrom(engine::IInstantiator& from) {
    GameObjectPool::InjectFrom(from);
    current_ = this;
}

}  // namespace game
