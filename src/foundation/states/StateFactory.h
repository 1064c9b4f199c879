/*
 * Supplies the state factory with the instantiator that the provider returns at the moment of
 * creation.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/states/IStatesFactory.h"

namespace game {

class StateFactory : public IStatesFactory {
public:
    using Deps = engine::Deps<InstantiatorProvider>;
    using Contracts = engine::Contracts<IStatesFactory>;

    explicit StateFactory(InstantiatorProvider& instantiatorProvider)
        : instantiatorProvider_(instantiatorProvider) {}

protected:
    engine::IInstantiator& CurrentInstantiator() override {
        // Asked again for each state instead of being kept, so a state made after the provider
        // changes its instantiator is built from the new one.
        return instantiatorProvider_.Instantiator();
    }

private:
    InstantiatorProvider& instantiatorProvider_;
};

}  // namespace game
