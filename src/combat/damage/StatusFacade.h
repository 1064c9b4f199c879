/*
 * Hands out the factory it was built with, keeping only a reference, so the factory has to outlive
 * the facade.
 */
#pragma once

#include "combat/damage/IStatusFactory.h"
#include "engine/di/Declarations.h"

namespace game {

class StatusFacade final : public IStatusFacade {
public:
    using Deps = engine::Deps<IStatusFactory>;
    using Contracts = engine::Contracts<IStatusFacade>;

    explicit StatusFacade(IStatusFactory& factory) : factory_(factory) {}
    IStatusFactory& Factory() override { return factory_; }

private:
    IStatusFactory& factory_;
};

}  // namespace game
