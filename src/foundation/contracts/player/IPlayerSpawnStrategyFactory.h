#pragma once

#include <memory>

#include "engine/di/ExtraArgs.h"
#include "engine/di/Instantiator.h"

namespace game {

// Makes spawn strategies through the player gameplay container, so they can take anything
// the project binds; extra arguments fill the parameters they fit, in order.
class IPlayerSpawnStrategyFactory {
public:
    virtual ~IPlayerSpawnStrategyFactory() = default;

    template <typename T>
    std::unique_ptr<T> Create(engine::ExtraArgs& extraArgs) {
        return Instantiator().InstantiateExplicit<T>(extraArgs);
    }

protected:
    virtual engine::IInstantiator& Instantiator() = 0;
};

}  // namespace game
