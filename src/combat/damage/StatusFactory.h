#pragma once

#include "combat/damage/IStatusFactory.h"
#include "engine/di/Declarations.h"

namespace game {

class InstantiatorProvider;

// Handlers are made through the current container, so they reach the player's services.
class StatusFactory final : public IStatusFactory {
public:
    using Deps = engine::Deps<InstantiatorProvider>;
    using Contracts = engine::Contracts<IStatusFactory>;

    explicit StatusFactory(InstantiatorProvider& instantiatorProvider)
        : instantiatorProvider_(instantiatorProvider) {}

    std::unique_ptr<BaseStatusHandler> CreateHandler(const StatusSetup& setup) override;

private:
    InstantiatorProvider& instantiatorProvider_;
};

}  // namespace game
