/*
 * Registers the trinket and charm services in one container, where they can be handed to each
 * other through their interfaces.
 */
#include "items/trinkets/TrinketsInstaller.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "items/trinkets/CharmsCalculatorService.h"
#include "items/trinkets/CharmsUpgradeService.h"
#include "items/trinkets/TrinketsCalculatorService.h"
#include "items/trinkets/TrinketsDataProviderService.h"
#include "items/trinkets/TrinketsFacade.h"
#include "items/trinkets/TrinketsInitializer.h"
#include "items/trinkets/TrinketsUpgradeService.h"

namespace game {

void TrinketsInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<TrinketsFacade>();
    c.BindInterfacesTo<TrinketsInitializer>();
    c.BindInterfacesTo<TrinketsDataProviderService>();
    // Its Deps ask for the data provider and calculator interfaces, which the neighbouring lines
    // bind, so these bindings belong together.
    c.BindInterfacesTo<TrinketsUpgradeService>();
    c.BindInterfacesTo<TrinketsCalculatorService>();
    c.BindInterfacesTo<CharmsUpgradeService>();
    c.BindInterfacesTo<CharmsCalculatorService>();
}

}  // namespace game
