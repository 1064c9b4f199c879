/*
 * Each function adds one binding to the container it is given and keeps nothing itself, so the
 * caller alone decides the order of the rows. Most services are bound by their interfaces only,
 * which means that other code cannot ask for the concrete class.
 */
#include "foundation/FoundationProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "foundation/curtains/GameplayFadeProvider.h"
#include "foundation/frame/AsyncInitializationService.h"
#include "foundation/frame/BootstrapTickableManager.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/frame/UpdateService.h"
#include "foundation/graphics/GraphicsQualityService.h"
#include "foundation/logging/ErrorLogs.h"
#include "foundation/scenes/SceneService.h"
#include "foundation/states/StateFactory.h"

namespace game {

void FoundationProjectInstaller::BindTickablePause(engine::DiContainer& container) {
    container.BindInterfacesTo<BootstrapTickableManager>();
}

void FoundationProjectInstaller::BindAsyncInitialization(engine::DiContainer& container) {
    container.BindInterfacesTo<AsyncInitializationService>();
}

void FoundationProjectInstaller::BindCoroutineRunner(engine::DiContainer& container) {
    // A component needs a game object to live on, so the binding makes a new one. NonLazy asks for
    // it up front, without waiting for a first user.
    container.BindInterfacesTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
}

void FoundationProjectInstaller::BindSceneService(engine::DiContainer& container,
                                                  engine::Transform* parent) {
    // Also a component on its own new object, but placed under the caller's parent and not marked
    // NonLazy.
    container.BindInterfacesTo<SceneService>().FromNewComponentOnNewGameObject(parent);
}

void FoundationProjectInstaller::BindErrorLogs(engine::DiContainer& container) {
    // NonLazy creates the service even if nothing ever asks for it.
    container.BindInterfacesTo<ErrorLogs>().NonLazy();
}

void FoundationProjectInstaller::BindUpdateService(engine::DiContainer& container) {
    container.BindInterfacesTo<UpdateService>();
}

void FoundationProjectInstaller::BindStatesFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<StateFactory>();
}

void FoundationProjectInstaller::BindGraphicsQuality(engine::DiContainer& container) {
    container.BindInterfacesTo<GraphicsQualityService>();
}

void FoundationProjectInstaller::BindGameplayFadeProvider(engine::DiContainer& container) {
    // Bound under its own class too, so it can be requested as GameplayFadeProvider as well as by
    // interface.
    container.BindInterfacesAndSelfTo<GameplayFadeProvider>();
}

}  // namespace game
