#pragma once

#include "audiofx/vfx/ParticleBurstBuilder.h"
#include "engine/tasks/Task.h"

namespace game {

// Runs one burst to its end: emit, hold, fly every particle into the target.
class IParticleBurstPlayer {
public:
    virtual ~IParticleBurstPlayer() = default;
    virtual engine::Task<void> Play(ParticleBurstBuilder builder) = 0;
};

}  // namespace game
