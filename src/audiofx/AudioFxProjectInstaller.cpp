#include "audiofx/AudioFxProjectInstaller.h"

#include "audiofx/PendingAudioFxServices.h"
#include "audiofx/camera/ShakeHandlerService.h"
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

}  // namespace game
