/*
 * Registers one pool class with the container through its interfaces, not its concrete type.
 */
#include "assets/AssetsProjectInstaller.h"

#include "assets/pools/UiPool.h"
#include "engine/di/DiContainer.h"

namespace game {

void AssetsProjectInstaller::BindUiPool(engine::DiContainer& container) {
    container.BindInterfacesTo<UiPool>();
}

}  // namespace game
