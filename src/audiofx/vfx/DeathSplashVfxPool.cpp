/*
 * Hands out splashes from a stock filled in the background and takes each back when it reports its
 * end. Take subscribes to the splash's OnFinish and keeps the id in finishes_; OnSplashFinished
 * drops that subscription and puts the splash back. Until the fill is done, Take may find fewer
 * than the full stock.
 */
#include "audiofx/vfx/DeathSplashVfxPool.h"

#include "engine/scene/GameObject.h"

namespace game {

DeathSplashVfxPool::DeathSplashVfxPool(IVfxFactory& vfxFactory, engine::World& world,
                                       engine::Scene& scene)
    : AbstractPool(world, "DeathSplashVfxPool"), vfxFactory_(vfxFactory) {
    HoldIn(scene);
    FillStock(lifetime_.Watch(), this).Forget();
}

// One after another; a scene that ends meanwhile stops the fill.
engine::Task<void> DeathSplashVfxPool::FillStock(engine::LifetimeWatch alive,
                                                 DeathSplashVfxPool* pool) {
    for (int i = 0; i < kStock; ++i) {
        DeathSplashVfx* splash = co_await pool->CreateNewItem();
        // The wait may outlast the pool, so the watch is tested before the pool is touched again.
        // A failed creation ends the fill too: if the third gives null, the stock stays at two.
        if (alive.Expired() || splash == nullptr) {
            co_return;
        }
        pool->Put(splash);
    }
}

engine::Task<DeathSplashVfx*> DeathSplashVfxPool::CreateNewItem() {
    return vfxFactory_.CreateDeathSplashVfx(engine::Vector3::zero);
}

engine::Task<DeathSplashVfx*> DeathSplashVfxPool::Take() {
    while (!PooledItems.empty()) {
        engine::Ref<DeathSplashVfx> oldest = PooledItems.front();
        PooledItems.pop_front();
        DeathSplashVfx* splash = oldest.Get();
        if (splash == nullptr) {
            continue;  // gone with its scene
        }
        splash->gameObject()->SetActive(true);
        finishes_[splash] = splash->OnFinish.Subscribe(
            lifetime_.Watch(), [this](DeathSplashVfx& done) { OnSplashFinished(done); });
        return engine::Task<DeathSplashVfx*>::FromResult(splash);
    }
    return engine::Task<DeathSplashVfx*>::FromResult(nullptr);
}

void DeathSplashVfxPool::OnSplashFinished(DeathSplashVfx& splash) {
    if (const auto finish = finishes_.find(&splash); finish != finishes_.end()) {
        // Left in place, this handler would run twice after the next take, and Put would get the
        // splash twice.
        splash.OnFinish.Unsubscribe(finish->second);
        finishes_.erase(finish);
    }
    Put(&splash);
}

}  // namespace game
