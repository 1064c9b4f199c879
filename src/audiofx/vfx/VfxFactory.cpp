/*
 * Supplies effect objects in two ways. The cannon shot comes out of the pool through Take, is
 * placed, and is then played by its particle controller. The other effects load their prefab and
 * get a new instance on each call, or null when the prefab does not load.
 */
#include "audiofx/vfx/VfxFactory.h"

#include "audiofx/vfx/DeathSplashVfx.h"
#include "audiofx/vfx/Vfx.h"
#include "combat/effects/DamageEffectArea.h"
#include "foundation/utils/Constants.h"

namespace game {
namespace {

using Effects = Constants::Prefabs::Vfx;

}  // namespace

// Uses the same key as the Take call below, so the copy made here is one that call can hand out.
engine::Task<void> VfxFactory::LoadResources() {
    return Populate<Vfx>(std::string(Effects::MovieStudioBoss_CannonShot), 1);
}

engine::Task<Vfx*> VfxFactory::CreateMovieStudioBossCannonShotVfx(engine::Vector3 position,
                                                                  engine::Vector3 forward) {
    // Taken by reference, so the warmed-up copy and any shot that has switched itself off are
    // reused instead of a new copy per shot.
    Vfx* shot =
        co_await Take<Vfx>(AssetReference(std::string(Effects::MovieStudioBoss_CannonShot)));
    if (shot != nullptr) {
        // A reused copy still stands where its last shot was, so position and direction are set on
        // each take.
        shot->transform()->SetPosition(position);
        shot->transform()->SetForward(forward);
    }
    co_return shot;
}

void VfxFactory::PlayCannonShot(engine::Vector3 position, engine::Vector3 forward) {
    // The watch is taken before any loading starts, while the factory surely exists.
    PlayShot(lifetime_.Watch(), this, position, forward).Forget();
}

engine::Task<void> VfxFactory::PlayShot(engine::LifetimeWatch alive, VfxFactory* factory,
                                        engine::Vector3 position, engine::Vector3 forward) {
    Vfx* shot = co_await factory->CreateMovieStudioBossCannonShotVfx(position, forward);
    // Loading may outlast the factory, so after the wait only the watch and the shot are looked
    // at, not the factory pointer.
    if (alive.Expired() || shot == nullptr) {
        co_return;
    }
    if (ParticleController* effect = shot->particleController.Get()) {
        effect->PlayUntilDisabled();
    } else {
        shot->gameObject()->SetActive(false);  // nothing would ever switch it off
    }
}

engine::Task<DeathSplashVfx*> VfxFactory::CreateDeathSplashVfx(engine::Vector3 at) {
    const auto prefab = co_await templates_.LoadPrefab(std::string(Effects::DeathSplash));
    co_return prefab != nullptr ? assets_.Instantiate<DeathSplashVfx>(*prefab, at) : nullptr;
}

engine::Task<DamageEffectArea*> VfxFactory::CreateDamageEffectArea() {
    const auto prefab =
        co_await templates_.LoadPrefab(std::string(Constants::Prefabs::DamageEffectArea));
    co_return prefab != nullptr ? assets_.Instantiate<DamageEffectArea>(*prefab) : nullptr;
}

engine::Task<engine::GameObject*> VfxFactory::CreateMetalDetectorWavesVfx(engine::Vector3 at) {
    const auto prefab = co_await templates_.LoadPrefab(std::string(Effects::MetalDetectorWaves));
    co_return prefab != nullptr ? assets_.Instantiate(*prefab, at) : nullptr;
}

}  // namespace game
