#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/IAssets.h"
#include "assets/pools/AbstractPoolV2.h"
#include "assets/pools/GeneralFactory.h"
#include "audiofx/vfx/IVfxFactory.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IBossShotVfx.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"

namespace game {

class ParticleController;
class PlayingEffect;

// Makes the scene's effects from templates loaded into "common"; only the cannon shot is kept
// for reuse, one copy warmed up in advance. Effects played by address keep one inactive
// copy of each template as the model the scene's effect pool copies.
class VfxFactory final : public AbstractPoolV2,
                         public IVfxFactory,
                         public IBossShotVfx,
                         public IPooledEffects,
                         public engine::IDisposable {
public:
    using Deps = engine::Deps<IAssets, engine::World, engine::Scene>;
    using Contracts = engine::Contracts<IVfxFactory, IBossShotVfx, IPooledEffects,
                                        engine::IInitializable, engine::IDisposable>;

    VfxFactory(IAssets& assets, engine::World& world, engine::Scene& scene)
        : AbstractPoolV2(assets, world), assets_(assets), templates_(assets) {
        HoldIn(scene);
    }

    engine::Task<DeathSplashVfx*> CreateDeathSplashVfx(engine::Vector3 at) override;
    engine::Task<DamageEffectArea*> CreateDamageEffectArea() override;
    engine::Task<engine::GameObject*> CreateMetalDetectorWavesVfx(engine::Vector3 at) override;
    engine::Task<Vfx*> CreateMovieStudioBossCannonShotVfx(engine::Vector3 position,
                                                          engine::Vector3 forward) override;
    void PlayCannonShot(engine::Vector3 position, engine::Vector3 forward) override;
    std::shared_ptr<IPlayingEffect> PlayPooled(std::string address, engine::Vector3 position,
                                               engine::Transform* follow) override;
    void Dispose() override {}

protected:
    std::string GetName() const override { return "VfxFactory"; }
    engine::Task<void> LoadResources() override;

private:
    // Static: the shot's template may still be loading when the scene and this factory go.
    static engine::Task<void> PlayShot(engine::LifetimeWatch alive, VfxFactory* factory,
                                       engine::Vector3 position, engine::Vector3 forward);
    static engine::Task<void> PlayPooledCopy(engine::LifetimeWatch alive, VfxFactory* factory,
                                             std::string address, engine::Vector3 position,
                                             std::shared_ptr<PlayingEffect> playing);
    // The template's model, made inactive under the factory's holder; none (logged) when
    // the template has no particle controller.
    ParticleController* AddModel(const std::string& address, const engine::Template& prefab);

    IAssets& assets_;
    GeneralFactory templates_;
    std::map<std::string, engine::Ref<ParticleController>, std::less<>> models_;
    engine::Lifetime lifetime_;
};

}  // namespace game
