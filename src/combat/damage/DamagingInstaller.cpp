/*
 * Binds the facade by its own type and the modifier factory through its interfaces, in this
 * installer's container.
 */
#include "combat/damage/DamagingInstaller.h"

#include "combat/damage/DamageFacade.h"
#include "combat/damage/DamageModifierFactory.h"
#include "foundation/scenes/InstantiatorProvider.h"

namespace game {

void DamagingInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<DamageFacade>();
    c.BindInterfacesTo<DamageModifierFactory>();
}

}  // namespace game
