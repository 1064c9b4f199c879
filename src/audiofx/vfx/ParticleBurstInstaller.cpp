/*
 * Registers the service under its own type, and the player and pool under the interfaces they
 * implement, in this installer's container.
 */
#include "audiofx/vfx/ParticleBurstInstaller.h"

#include "audiofx/vfx/ParticleBurstPlayer.h"
#include "audiofx/vfx/ParticleBurstPool.h"
#include "audiofx/vfx/ParticleBurstService.h"
#include "config/IConfigsService.h"

namespace game {

void ParticleBurstInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<ParticleBurstService>();
    c.BindInterfacesTo<ParticleBurstPlayer>();
    c.BindInterfacesTo<ParticleBurstPool>();
}

}  // namespace game
