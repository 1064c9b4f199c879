/*
 * Registers the mini-game facade and the objects it is built from in this installer's container.
 */
#include "minigames/games/MiniGamesInstaller.h"

#include "engine/di/DiContainer.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "minigames/games/MiniGameAssets.h"
#include "minigames/games/MiniGamesFacade.h"
#include "minigames/games/circuit/CircuitBoardMiniGameService.h"
#include "minigames/games/pipe/WaterPipeMiniGameService.h"
#include "minigames/games/wire/WireMiniGameFactory.h"
#include "minigames/games/wire/WireMiniGameService.h"

namespace game {

void MiniGamesInstaller::InstallBindings() {
    auto& c = Container();
    // The facade's constructor takes the board assets and the three services bound below. Removing
    // one of those bindings leaves that dependency unmet here.
    c.Bind<MiniGamesFacade>();
    c.BindInterfacesAndSelfTo<MiniGameAssets>();
    c.BindInterfacesAndSelfTo<WaterPipeMiniGameService>();
    c.BindInterfacesAndSelfTo<CircuitBoardMiniGameService>();
    c.BindInterfacesAndSelfTo<WireMiniGameService>();
    c.BindInterfacesAndSelfTo<WireMiniGameFactory>();
}

}  // namespace game
