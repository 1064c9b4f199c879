#pragma once

#include "foundation/utils/SceneInstance.h"

namespace game {

class ParticleController;

// The scene's pool of effect copies as particle controllers use it. A copy is busy while its
// object is active and free once it is inactive; the pool registers itself as the scene's
// instance while it lives.
class IEffectPool {
public:
    virtual ~IEffectPool() = default;

    // The scene's pool, or nullptr while none lives.
    static IEffectPool* Current() { return SceneInstance<IEffectPool>::Get(); }

    // A free copy of the template (same id), made under the pool when none is free.
    virtual ParticleController* Take(ParticleController& prefab) = 0;
    // Deactivates the copy, which frees it.
    virtual void Put(ParticleController& copy) = 0;
};

}  // namespace game
