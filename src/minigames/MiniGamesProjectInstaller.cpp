#include "minigames/MiniGamesProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "minigames/PendingMinigamesServices.h"

namespace game {

void MiniGamesProjectInstaller::BindMiniGames(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::MiniGamesFacade>()
        .FromSubContainerResolve<pending::MiniGamesInstaller>()
        .NonLazy();
}

}  // namespace game
