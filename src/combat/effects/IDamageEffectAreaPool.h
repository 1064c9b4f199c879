#pragma once

#include "engine/tasks/Task.h"

namespace game {

class DamageEffectArea;

// The scene's damage effect areas: a take hands out an active one, growing by one new area
// when none is free; an area goes back when its lifetime ends.
class IDamageEffectAreaPool {
public:
    virtual ~IDamageEffectAreaPool() = default;

    virtual engine::Task<DamageEffectArea*> Take() = 0;
    virtual void Put(DamageEffectArea* intoPool) = 0;
};

}  // namespace game
