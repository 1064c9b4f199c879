#pragma once

#include <memory>

#include "engine/di/Instantiator.h"

namespace game {

// Makes rig strategies through the player core's container: a new one on each call.
class IPlayerRigStrategyFactory {
public:
    virtual ~IPlayerRigStrategyFactory() = default;

    template <typename T>
    std::unique_ptr<T> Create() {
        return Instantiator().Instantiate<T>();
    }

protected:
    virtual engine::IInstantiator& Instantiator() = 0;
};

}  // namespace game
