/*
 * Declares one object that answers for three effect contracts and is also a pool. The pool base
 * serves the cannon shot, while a separate template factory serves the effects that are
 * instantiated afresh. Playing a shot is asynchronous, and a lifetime member tells the waiting
 * coroutine whether the factory is still there.
 */
#pragma once

#include <string>

#include "assets/IAssets.h"
#include "assets/pools/AbstractPoolV2.h"
#include "assets/pools/GeneralFactory.h"
#include "audiofx/vfx/IVfxFactory.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/audiofx/IBossShotVfx.h"
#include "foundation/contracts/audiofx/IMetalDetectorWavesVfx.h"

namespace game {

// Makes the scene's effects from templates loaded into "common"; only the cannon shot is kept
// for reuse, one copy warmed up in advance.
class VfxFactory final : public AbstractPoolV2,
                         public IVfxFactory,
                         public IBossShotVfx,
                         public IMetalDetectorWavesVfx,
                         public engine::IDisposable {
public:
    using Deps = engine::Deps<IAssets, engine::World, engine::Scene>;
    using Contracts = engine::Contracts<IVfxFactory, IBossShotVfx, IMetalDetectorWavesVfx,
                                        engine::IInitializable, engine::IDisposable>;

    // The same assets service feeds the pool base, the template factory and the stored reference,
    // so it has to outlive this object.
    VfxFactory(IAssets& assets, engine::World& world, engine::Scene& scene)
        : AbstractPoolV2(assets, world), assets_(assets), templates_(assets) {
        HoldIn(scene);
    }

    engine::Task<DeathSplashVfx*> CreateDeathSplashVfx(engine::Vector3 at) override;
    engine::Task<DamageEffectArea*> CreateDamageEffectArea() override;
    engine::Task<engine::GameObject*> CreateMetalDetectorWavesVfx(engine::Vector3 at) override;
    engine::Task<Vfx*> CreateMovieStudioBossCannonShotVfx(engine::Vector3 position,
                                                          engine::Vector3 forward) override;
    // Hands back no shot and no task: the caller goes on at once, and the shot shows when its
    // template is ready.
    void PlayCannonShot(engine::Vector3 position, engine::Vector3 forward) override;
    void Dispose() override {}

protected:
    std::string GetName() const override { return "VfxFactory"; }
    engine::Task<void> LoadResources() override;

private:
    // Static: the shot's template may still be loading when the scene and this factory go.
    static engine::Task<void> PlayShot(engine::LifetimeWatch alive, VfxFactory* factory,
                                       engine::Vector3 position, engine::Vector3 forward);

    IAssets& assets_;
    GeneralFactory templates_;
    // Declared last and so destroyed first, before the template factory and the pool base: pending
    // shots see the end before those go.
    engine::Lifetime lifetime_;
};

}  // namespace game
