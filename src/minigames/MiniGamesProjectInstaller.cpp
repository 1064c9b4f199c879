/*
 * Binds the mini-games facade to its interfaces, resolving it from a sub-container set up by
 * MiniGamesInstaller rather than from this container.
 */
#include "minigames/MiniGamesProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "minigames/games/MiniGamesFacade.h"
#include "minigames/games/MiniGamesInstaller.h"

namespace game {

void MiniGamesProjectInstaller::BindMiniGames(engine::DiContainer& container) {
    container.BindInterfacesTo<MiniGamesFacade>()
        .FromSubContainerResolve<MiniGamesInstaller>()
        .NonLazy();
}

}  // namespace game
