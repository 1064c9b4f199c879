/*
 * Loads the flying bird's prefab through a GeneralFactory, then instantiates it at the given
 * position.
 */
#include "world/props/FlyingBirdFactory.h"

#include "assets/pools/GeneralFactory.h"
#include "foundation/utils/Constants.h"
#include "world/props/FlyingBird.h"

namespace game {

engine::Task<FlyingBird*> FlyingBirdFactory::CreateFlyingBird(engine::Vector3 at) {
    const std::shared_ptr<const engine::Template> prefab =
        co_await GeneralFactory(assets_).LoadPrefab(
            std::string(Constants::Prefabs::Props::FlyingBird));
    // A null prefab gives a null bird, which callers must check.
    co_return prefab != nullptr ? assets_.Instantiate<FlyingBird>(*prefab, at) : nullptr;
}

}  // namespace game
