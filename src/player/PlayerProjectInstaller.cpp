/*
 * Holds the player's bindings for the dependency container, one per function and with no state
 * between them, so the caller alone decides the order and which container receives them. Larger
 * features are resolved from a sub-container filled by their own installer, while the factories,
 * stats and teleport are bound directly.
 */
#include "player/PlayerProjectInstaller.h"

#include "assets/IAssets.h"
#include "engine/di/DiContainer.h"
#include "player/PlayerResourceStats.h"
#include "player/core/PlayerCalculatorFacade.h"
#include "player/core/PlayerCalculatorInstaller.h"
#include "player/core/PlayerCoreFacade.h"
#include "player/core/PlayerCoreFacadeInstaller.h"
#include "player/factories/PlayerFactory.h"
#include "player/gameplay/PlayerGameplayFacade.h"
#include "player/gameplay/PlayerGameplayInstaller.h"
#include "player/gameplay/PlayerTeleport.h"
#include "player/rig/RigFactory.h"
#include "player/skins/SkinsFacade.h"
#include "player/skins/SkinsInstaller.h"

namespace game {

void PlayerProjectInstaller::BindPlayerCore(engine::DiContainer& container) {
    // The facade is resolved from the sub-container, so PlayerCoreFacadeInstaller has to bind it
    // together with what it needs.
    container.BindInterfacesTo<PlayerCoreFacade>()
        .FromSubContainerResolve<PlayerCoreFacadeInstaller>();
}

void PlayerProjectInstaller::BindRigFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<RigFactory>();
}

void PlayerProjectInstaller::BindSkins(engine::DiContainer& container) {
    // NonLazy has the facade created without waiting for something to ask for it; the core and
    // calculator facades lack this mark.
    container.BindInterfacesTo<SkinsFacade>().FromSubContainerResolve<SkinsInstaller>().NonLazy();
}

void PlayerProjectInstaller::BindPlayerCalculator(engine::DiContainer& container) {
    container.BindInterfacesTo<PlayerCalculatorFacade>()
        .FromSubContainerResolve<PlayerCalculatorInstaller>();
}

void PlayerProjectInstaller::BindPlayerGameplay(engine::DiContainer& container) {
    container.BindInterfacesTo<PlayerGameplayFacade>()
        .FromSubContainerResolve<PlayerGameplayInstaller>()
        .NonLazy();
}

void PlayerProjectInstaller::BindPlayerFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<PlayerFactory>();
}

void PlayerProjectInstaller::BindResourceStats(engine::DiContainer& container) {
    // PlayerResourceStats declares IPlayerCoreFacade as its dependency, so the container must be
    // able to reach the binding from BindPlayerCore when it creates this object.
    container.BindInterfacesTo<PlayerResourceStats>();
}

void PlayerProjectInstaller::BindPlayerTeleport(engine::DiContainer& container) {
    container.BindInterfacesTo<PlayerTeleport>();
}

}  // namespace game
