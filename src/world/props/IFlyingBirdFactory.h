#pragma once

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game {

class FlyingBird;

class IFlyingBirdFactory {
public:
    virtual ~IFlyingBirdFactory() = default;

    // A new bird at `at` with no parent; a template that cannot be loaded fails the task.
    virtual engine::Task<FlyingBird*> CreateFlyingBird(engine::Vector3 at) = 0;
};

}  // namespace game
