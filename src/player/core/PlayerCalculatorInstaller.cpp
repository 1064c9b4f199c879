/*
 * Registers the player calculators and their facade in the installer's container.
 */
#include "player/core/PlayerCalculatorInstaller.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/items/ITrinketsFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/PlayerAttackCalculatorService.h"
#include "player/core/PlayerCalculatorFacade.h"
#include "player/core/PlayerCombatPowerCalculatorService.h"
#include "player/core/PlayerHealthCalculatorService.h"

namespace game {

void PlayerCalculatorInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    // The facade needs all three calculators, and combat power needs attack, which is bound last,
    // so nothing may be resolved until every binding is in.
    c.Bind<PlayerCalculatorFacade>();
    c.BindInterfacesTo<PlayerHealthCalculatorService>();
    c.BindInterfacesTo<PlayerCombatPowerCalculatorService>();
    c.BindInterfacesTo<PlayerAttackCalculatorService>();
}

}  // namespace game
