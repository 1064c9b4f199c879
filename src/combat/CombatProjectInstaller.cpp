#include "combat/CombatProjectInstaller.h"

#include "combat/PendingCombatServices.h"
#include "combat/effects/EffectAreaFactory.h"
#include "combat/projectiles/ProjectilePool.h"
#include "engine/di/DiContainer.h"
#include "world/WorldProjectInstaller.h"

namespace game {

void CombatProjectInstaller::BindBosses(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::BossFacade>()
        .FromSubContainerResolve<pending::BossFacadeInstaller>();
}

void CombatProjectInstaller::BindStatusesAndDamage(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::StatusFacade>()
        .FromSubContainerResolve<pending::StatusesInstaller>()
        .NonLazy();
    container.BindInterfacesTo<pending::DamageFacade>()
        .FromSubContainerResolve<pending::DamagingInstaller>()
        .NonLazy();
    WorldProjectInstaller::BindActorRepository(container);
}

void CombatProjectInstaller::BindEnemies(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::EnemyFacade>()
        .FromSubContainerResolve<pending::EnemyInstaller>()
        .NonLazy();
    container.BindInterfacesTo<pending::RicochetService>();
}

void CombatProjectInstaller::BindActorsAndNavigation(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ActorsService>();
    WorldProjectInstaller::BindNavigation(container);
}

void CombatProjectInstaller::BindEffectAreaFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<EffectAreaFactory>();
}

void CombatProjectInstaller::BindProjectilePool(engine::DiContainer& container) {
    container.BindInterfacesTo<ProjectilePool>();
}

}  // namespace game
