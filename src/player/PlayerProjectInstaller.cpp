#include "player/PlayerProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "player/PendingPlayerServices.h"
#include "player/factories/PlayerFactory.h"

namespace game {

void PlayerProjectInstaller::BindPlayerCore(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::PlayerCoreFacade>()
        .FromSubContainerResolve<pending::PlayerCoreFacadeInstaller>();
}

void PlayerProjectInstaller::BindSkins(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::SkinsFacade>()
        .FromSubContainerResolve<pending::SkinsInstaller>()
        .NonLazy();
}

void PlayerProjectInstaller::BindPlayerCalculator(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::PlayerCalculatorFacade>()
        .FromSubContainerResolve<pending::PlayerCalculatorInstaller>();
}

void PlayerProjectInstaller::BindPlayerGameplay(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::PlayerGameplayFacade>()
        .FromSubContainerResolve<pending::PlayerGameplayInstaller>()
        .NonLazy();
}

void PlayerProjectInstaller::BindPlayerFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<PlayerFactory>();
}

}  // namespace game
