/*
 * Binds the factory by its interfaces, so its users depend on IStatusFactory and not on the
 * concrete class.
 */
#include "combat/damage/StatusesInstaller.h"

#include "combat/damage/StatusFacade.h"
#include "combat/damage/StatusFactory.h"
#include "foundation/scenes/InstantiatorProvider.h"

namespace game {

void StatusesInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<StatusFacade>();
    c.BindInterfacesTo<StatusFactory>();
}

}  // namespace game
