#include "audiofx/AudioFxProjectInstaller.h"

#include "audiofx/PendingAudioFxServices.h"
#include "audiofx/camera/ShakeHandlerService.h"
#include "audiofx/vfx/DamageEffectAreaPool.h"
#include "audiofx/vfx/DeathSplashVfxPool.h"
#include "audiofx/vfx/IndicatorsPool.h"
#include "audiofx/vfx/IndicatorsService.h"
#include "audiofx/vfx/LootDropVfxPlayer.h"
#include "audiofx/vfx/VfxFactory.h"
#include "engine/di/DiContainer.h"

namespace game {

void AudioFxProjectInstaller::BindParticlesAndEasing(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ParticleBurstService>()
        .FromSubContainerResolve<pending::ParticleBurstInstaller>();
    container.BindInterfacesTo<pending::EaseService>();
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

void AudioFxProjectInstaller::BindDeathSplashVfxPool(engine::DiContainer& container) {
    container.BindInterfacesTo<DeathSplashVfxPool>().NonLazy();
}

void AudioFxProjectInstaller::BindVfxFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<VfxFactory>();
}

void AudioFxProjectInstaller::BindLootDropVfx(engine::DiContainer& container) {
    container.BindInterfacesTo<LootDropVfxPlayer>();
}

void AudioFxProjectInstaller::BindDamageEffectAreaPool(engine::DiContainer& container) {
    container.BindInterfacesTo<DamageEffectAreaPool>();
}

}  // namespace game
