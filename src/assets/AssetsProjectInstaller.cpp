#include "assets/AssetsProjectInstaller.h"

#include "assets/PendingAssetServices.h"
#include "engine/di/DiContainer.h"

namespace game {

void AssetsProjectInstaller::BindItemAndRigFactories(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ItemsFactory>();
    container.BindInterfacesTo<pending::RigFactory>();
}

void AssetsProjectInstaller::BindEffectAreaFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::EffectAreaFactory>();
}

void AssetsProjectInstaller::BindProjectilePool(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ProjectilePool>();
}

}  // namespace game
