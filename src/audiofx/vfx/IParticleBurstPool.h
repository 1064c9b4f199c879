#pragma once

#include <vector>

#include "engine/tasks/Task.h"

namespace game {

class ParticleBurst;

// Copies of the "ParticleBurst" template, parked inactive under "ParticleBurstPool".
class IParticleBurstPool {
public:
    virtual ~IParticleBurstPool() = default;
    // A free copy, or a new one; none when none can be made.
    virtual engine::Task<ParticleBurst*> Take() = 0;
    virtual void Put(ParticleBurst* instance) = 0;
    virtual void Put(std::vector<ParticleBurst*>& instances) = 0;
};

}  // namespace game
