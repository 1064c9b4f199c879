/*
 * Adds the audio and effects services to a dependency container, a row or so per function. The
 * functions keep no state and do not call each other, so which container gets a row, and in what
 * order, is up to the caller. Rows are bound by interface, so users ask for the contract and not
 * the class. Most are made when first needed; the two marked NonLazy are made without anyone
 * asking.
 */
#include "audiofx/AudioFxProjectInstaller.h"

#include "audiofx/PendingAudioFxServices.h"
#include "audiofx/camera/ShakeHandlerService.h"
#include "audiofx/tweening/EaseService.h"
#include "audiofx/tweening/TapAnimationService.h"
#include "audiofx/vfx/CurrencyFlight.h"
#include "audiofx/vfx/DamageEffectAreaPool.h"
#include "audiofx/vfx/DeathSplashVfxPool.h"
#include "audiofx/vfx/IndicatorsPool.h"
#include "audiofx/vfx/IndicatorsService.h"
#include "audiofx/vfx/LootDropVfxPlayer.h"
#include "audiofx/vfx/ParticleBurstInstaller.h"
#include "audiofx/vfx/ParticleBurstService.h"
#include "audiofx/vfx/PooledEffects.h"
#include "audiofx/vfx/ResourceVfxPlayer.h"
#include "audiofx/vfx/VfxFactory.h"
#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"

namespace game {

void AudioFxProjectInstaller::BindParticlesAndEasing(engine::DiContainer& container) {
    // The service is resolved from a container of its own that ParticleBurstInstaller fills, so
    // what that installer binds stays out of the outer container unless exposed by this row.
    container.BindInterfacesTo<ParticleBurstService>()
        .FromSubContainerResolve<ParticleBurstInstaller>();
    container.BindInterfacesTo<EaseService>();
}

void AudioFxProjectInstaller::BindCameraShake(engine::DiContainer& container) {
    container.BindInterfacesTo<ShakeHandlerService>();
}

void AudioFxProjectInstaller::BindIndicatorsPool(engine::DiContainer& container) {
    container.BindInterfacesTo<IndicatorsPool>();
}

void AudioFxProjectInstaller::BindIndicators(engine::DiContainer& container) {
    container.BindInterfacesTo<IndicatorsService>();
}

void AudioFxProjectInstaller::BindPooledEffects(engine::DiContainer& container) {
    container.BindInterfacesTo<PooledEffects>();
}

void AudioFxProjectInstaller::BindDeathSplashVfxPool(engine::DiContainer& container) {
    // NonLazy because the splashes have to exist from the scene's start, even if nothing has asked
    // for them by then.
    container.BindInterfacesTo<DeathSplashVfxPool>().NonLazy();
}

void AudioFxProjectInstaller::BindVfxFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<VfxFactory>();
}

void AudioFxProjectInstaller::BindLootDropVfx(engine::DiContainer& container) {
    container.BindInterfacesTo<LootDropVfxPlayer>();
}

void AudioFxProjectInstaller::BindResourceVfx(engine::DiContainer& container) {
    container.BindInterfacesTo<ResourceVfxPlayer>();
}

void AudioFxProjectInstaller::BindDamageEffectAreaPool(engine::DiContainer& container) {
    container.BindInterfacesTo<DamageEffectAreaPool>();
}

void AudioFxProjectInstaller::BindCurrencyFlight(engine::DiContainer& container,
                                                 engine::Transform& parent) {
    // The component gets a new object of its own, made under `parent`. The parent comes in as a
    // reference, so the pointer passed on is never null; it has to be alive still when the
    // container creates the object, not just during this call.
    container.BindInterfacesTo<CurrencyFlight>().FromNewComponentOnNewGameObject(&parent).NonLazy();
}

void AudioFxProjectInstaller::BindTapAnimationService(engine::DiContainer& container) {
    container.BindInterfacesTo<TapAnimationService>();
}

}  // namespace game
