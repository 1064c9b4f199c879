#pragma once

#include <concepts>
#include <memory>

#include "engine/di/ExtraArgs.h"
#include "engine/di/Instantiator.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Creates states through the instantiator of the current container.
class IStatesFactory {
public:
    virtual ~IStatesFactory() = default;

    template <std::derived_from<IState> T>
    std::unique_ptr<T> Create() {
        engine::ExtraArgs none;
        return Create<T>(none);
    }
    // Each extra argument fills a constructor parameter it can be assigned to; the container
    // supplies the others.
    template <std::derived_from<IState> T>
    std::unique_ptr<T> Create(engine::ExtraArgs& args) {
        return CurrentInstantiator().InstantiateExplicit<T>(args);
    }

protected:
    virtual engine::IInstantiator& CurrentInstantiator() = 0;
};

}  // namespace game
