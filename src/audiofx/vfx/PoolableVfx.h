#pragma once

#include "assets/pools/GameObjectPool.h"
#include "assets/pools/IPoolable.h"
#include "audiofx/vfx/ParticleController.h"

namespace game {

// A particle effect that a scene's component pool holds. Setup plays a copy from the effect
// pool at the position; the pooled object itself serves only as the template and stays where
// it is, active in its pool.
class PoolableVfx : public ParticleController, public IPoolable {
public:
    static void Describe(engine::Schema<PoolableVfx>& s) { s.Base<ParticleController>(); }

    ParticleController* Setup(const engine::Vector3& position) {
        return PlayFromPool(position, ParticleAction::Disable);
    }
};

// The spark on a struck resource; a type of its own so the component pool keeps it apart.
class HitSparkVfx final : public PoolableVfx {
public:
    static void Describe(engine::Schema<HitSparkVfx>& s) { s.Base<PoolableVfx>(); }
};

// The puff on a loot pick-up; a type of its own so the component pool keeps it apart.
class LootDropVfx final : public PoolableVfx {
public:
    static void Describe(engine::Schema<LootDropVfx>& s) { s.Base<PoolableVfx>(); }
};

// Plays a copy of the pool's element of that kind at the position and frees the element at
// once (the copy plays from the effect pool); false when the pool holds none.
template <typename T>
bool PlayPooledVfx(VfxPool& pool, const engine::Vector3& position) {
    T* vfx = pool.Take<T>();
    if (vfx == nullptr) {
        return false;
    }
    vfx->Setup(position);
    vfx->gameObject()->SetActive(false);
    return true;
}

}  // namespace game
