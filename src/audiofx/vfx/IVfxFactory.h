#pragma once

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}

namespace game {

class DamageEffectArea;
class DeathSplashVfx;
class Vfx;

// The scene's combat and feedback effects, made from their templates. Every call but the
// cannon shot makes a new copy; the cannon shot reuses a copy put back into the factory.
// A template that cannot be loaded fails the task.
class IVfxFactory {
public:
    virtual ~IVfxFactory() = default;

    // At `at`, without parent.
    virtual engine::Task<DeathSplashVfx*> CreateDeathSplashVfx(engine::Vector3 at) = 0;
    // Where its template places it.
    virtual engine::Task<DamageEffectArea*> CreateDamageEffectArea() = 0;
    virtual engine::Task<engine::GameObject*> CreateMetalDetectorWavesVfx(engine::Vector3 at) = 0;
    virtual engine::Task<Vfx*> CreateMovieStudioBossCannonShotVfx(engine::Vector3 position,
                                                                  engine::Vector3 forward) = 0;
};

}  // namespace game
