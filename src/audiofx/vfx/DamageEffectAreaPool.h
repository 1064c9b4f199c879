#pragma once

#include "assets/pools/AbstractPool.h"
#include "audiofx/vfx/IVfxFactory.h"
#include "combat/effects/DamageEffectArea.h"
#include "combat/effects/IDamageEffectAreaPool.h"
#include "engine/di/Declarations.h"

namespace game {

// Damage effect areas made on demand, one per take that finds none free, and kept for reuse:
// each area made here comes back here when its lifetime ends.
class DamageEffectAreaPool final : public AbstractPool<DamageEffectArea>,
                                   public IDamageEffectAreaPool {
public:
    using Deps = engine::Deps<IVfxFactory, engine::World, engine::Scene>;
    using Contracts = engine::Contracts<IDamageEffectAreaPool>;

    DamageEffectAreaPool(IVfxFactory& vfxFactory, engine::World& world, engine::Scene& scene)
        : AbstractPool(world, "DamageEffectAreaPool"), vfxFactory_(vfxFactory) {
        HoldIn(scene);
    }

    engine::Task<DamageEffectArea*> Take() override { return AbstractPool::Take(); }
    void Put(DamageEffectArea* intoPool) override { AbstractPool::Put(intoPool); }

protected:
    engine::Task<DamageEffectArea*> CreateNewItem() override;

private:
    IVfxFactory& vfxFactory_;
};

}  // namespace game
