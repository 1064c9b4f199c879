/*
 * Binds the three compass classes by interface, so that code needing them depends on the
 * interfaces and not on the concrete classes.
 */
#include "world/compass/CompassInstaller.h"

#include "world/compass/CompassFactory.h"
#include "world/compass/CompassRepository.h"
#include "world/compass/CompassService.h"

namespace game {

void CompassInstaller::InstallBindings() {
    Container().BindInterfacesTo<CompassService>();
    Container().BindInterfacesTo<CompassFactory>();
    Container().BindInterfacesTo<CompassRepository>();
}

}  // namespace game
