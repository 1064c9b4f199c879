#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/player/IPlayerSpawnStrategyFactory.h"

namespace game {

// Makes every strategy through the player gameplay container: a new one on each call.
class PlayerSpawnStrategyFactory final : public IPlayerSpawnStrategyFactory {
public:
    using Deps = engine::Deps<engine::IInstantiator>;
    using Contracts = engine::Contracts<IPlayerSpawnStrategyFactory>;

    explicit PlayerSpawnStrategyFactory(engine::IInstantiator& instantiator)
        : instantiator_(instantiator) {}

protected:
    engine::IInstantiator& Instantiator() override { return instantiator_; }

private:
    engine::IInstantiator& instantiator_;
};

}  // namespace game
