#pragma once

#include <map>

#include "assets/pools/AbstractPool.h"
#include "audiofx/vfx/DeathSplashVfx.h"
#include "audiofx/vfx/IDeathSplashVfxPool.h"
#include "audiofx/vfx/IVfxFactory.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"

namespace game {

// Five splashes made before the first death and never more, so a burst of deaths costs no
// creation and at most five splashes show at once.
class DeathSplashVfxPool final : public AbstractPool<DeathSplashVfx>, public IDeathSplashVfxPool {
public:
    static constexpr int kStock = 5;

    using Deps = engine::Deps<IVfxFactory, engine::World, engine::Scene>;
    using Contracts = engine::Contracts<IDeathSplashVfxPool>;

    // Starts filling the stock without waiting for it.
    DeathSplashVfxPool(IVfxFactory& vfxFactory, engine::World& world, engine::Scene& scene);

    // Never grows: none when the stock is out.
    engine::Task<DeathSplashVfx*> Take() override;
    void Put(DeathSplashVfx* intoPool) override { AbstractPool::Put(intoPool); }

protected:
    engine::Task<DeathSplashVfx*> CreateNewItem() override;

private:
    static engine::Task<void> FillStock(engine::LifetimeWatch alive, DeathSplashVfxPool* pool);
    void OnSplashFinished(DeathSplashVfx& splash);

    IVfxFactory& vfxFactory_;
    std::map<const DeathSplashVfx*, engine::SubscriptionId> finishes_;
    engine::Lifetime lifetime_;
};

}  // namespace game
