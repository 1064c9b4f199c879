#pragma once

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}

namespace game {

// The metal detector's waves effect as the treasure hunt below the effects layer makes it: a
// new copy at `at` without parent, owned by the caller. A template that cannot be loaded
// gives none.
class IMetalDetectorWavesVfx {
public:
    virtual ~IMetalDetectorWavesVfx() = default;
    virtual engine::Task<engine::GameObject*> CreateMetalDetectorWavesVfx(engine::Vector3 at) = 0;
};

}  // namespace game
