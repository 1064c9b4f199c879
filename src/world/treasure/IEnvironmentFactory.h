#pragma once

#include "assets/pools/IComponentPool.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

namespace game {

class TreasureHole;

// Treasure holes from a keyed pool; a hole goes back with Put.
class IEnvironmentFactory : public IComponentPool {
public:
    // Under `parent` with identity local rotation and unit local scale, at the world position;
    // a template that cannot be loaded gives none.
    virtual engine::Task<TreasureHole*> CreateTreasureHole(engine::Transform& parent,
                                                           engine::Vector3 position) = 0;
};

}  // namespace game
