#pragma once

#include "engine/tasks/Task.h"

namespace game {

class DeathSplashVfx;

// The zombie death splashes of a scene, from a fixed stock: a take while every splash is out
// gives none at once, and its caller shows no splash.
class IDeathSplashVfxPool {
public:
    virtual ~IDeathSplashVfxPool() = default;

    // An active splash that comes back by itself when it has played.
    virtual engine::Task<DeathSplashVfx*> Take() = 0;
    virtual void Put(DeathSplashVfx* intoPool) = 0;
};

}  // namespace game
