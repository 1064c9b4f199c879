#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Instantiator.h"
#include "player/core/IPlayerRigStrategyFactory.h"

namespace game {

// Makes every rig strategy through the player core's container.
class PlayerRigStrategyFactory final : public IPlayerRigStrategyFactory {
public:
    using Deps = engine::Deps<engine::IInstantiator>;
    using Contracts = engine::Contracts<IPlayerRigStrategyFactory>;

    explicit PlayerRigStrategyFactory(engine::IInstantiator& instantiator)
        : instantiator_(instantiator) {}

protected:
    engine::IInstantiator& Instantiator() override { return instantiator_; }

private:
    engine::IInstantiator& instantiator_;
};

}  // namespace game
