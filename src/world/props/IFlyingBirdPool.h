#pragma once

#include "engine/tasks/Task.h"

namespace game {

class FlyingBird;

// Birds for the flocks in the trees: a take hands out an active bird, making one when none is
// free; a put parks it inactive under "FlyingBirdPool".
class IFlyingBirdPool {
public:
    virtual ~IFlyingBirdPool() = default;

    virtual engine::Task<FlyingBird*> Take() = 0;
    virtual void Put(FlyingBird* bird) = 0;
};

}  // namespace game
