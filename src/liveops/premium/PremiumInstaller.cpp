/*
 * Registers the premium services in the installer's container. The facade's constructor asks for
 * the save and time interfaces that the other two bindings provide, so the three belong together.
 */
#include "liveops/premium/PremiumInstaller.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IPremiumTimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/premium/IPremiumSaveService.h"
#include "liveops/premium/PremiumFacade.h"
#include "liveops/premium/PremiumSaveService.h"
#include "liveops/premium/PremiumTimeService.h"

namespace game {

void PremiumInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<PremiumFacade>();
    // Bound by interface, since the facade knows this service only as IPremiumSaveService.
    c.BindInterfacesTo<PremiumSaveService>();
    c.BindInterfacesTo<PremiumTimeService>();
}

}  // namespace game
