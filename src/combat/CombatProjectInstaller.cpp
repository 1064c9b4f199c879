/*
 * Binds the combat services into the project's container, one group per function. The boss,
 * status, damage and enemy facades are each resolved from a sub-container set up by their own
 * installer, while the smaller services are bound directly. The actor repository and navigation
 * rows are borrowed from the world installer. The functions keep no state, so the only thing tying
 * them together is the order in which they are called.
 */
#include "combat/CombatProjectInstaller.h"

#include "combat/actors/ActorsService.h"
#include "combat/bosses/BossFacade.h"
#include "combat/bosses/BossFacadeInstaller.h"
#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossTokensService.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "combat/damage/AlertService.h"
#include "combat/damage/DamageFacade.h"
#include "combat/damage/DamagingInstaller.h"
#include "combat/damage/RicochetService.h"
#include "combat/damage/StatusFacade.h"
#include "combat/damage/StatusesInstaller.h"
#include "combat/effects/EffectAreaFactory.h"
#include "combat/enemies/ClearHubOnPlayerRespawn.h"
#include "combat/enemies/EnemyExpeditionTrackerFactory.h"
#include "combat/enemies/EnemyFacade.h"
#include "combat/enemies/EnemyInstaller.h"
#include "combat/projectiles/ProjectilePool.h"
#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/expeditions/IExpeditionMapTransition.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/ILoadExpeditionStateEntry.h"
#include "world/WorldProjectInstaller.h"

namespace game {

void CombatProjectInstaller::BindBosses(engine::DiContainer& container) {
    // Not marked NonLazy, unlike the status, damage and enemy facades, so this row does not ask
    // for the boss facade to be built up front.
    container.BindInterfacesTo<BossFacade>().FromSubContainerResolve<BossFacadeInstaller>();
}

void CombatProjectInstaller::BindStatusesAndDamage(engine::DiContainer& container) {
    container.BindInterfacesTo<StatusFacade>()
        .FromSubContainerResolve<StatusesInstaller>()
        .NonLazy();
    container.BindInterfacesTo<DamageFacade>()
        .FromSubContainerResolve<DamagingInstaller>()
        .NonLazy();
    // The world installer owns this row, but its place in the binding order is here, after the
    // damage facade; moving the call moves the row.
    WorldProjectInstaller::BindActorRepository(container);
}

void CombatProjectInstaller::BindEnemies(engine::DiContainer& container) {
    container.BindInterfacesTo<EnemyFacade>().FromSubContainerResolve<EnemyInstaller>().NonLazy();
    // Bound under its own class as well as its interfaces, so it can also be asked for by its
    // concrete type.
    container.BindInterfacesAndSelfTo<ClearHubOnPlayerRespawn>().NonLazy();
    container.BindInterfacesTo<RicochetService>();
    container.BindInterfacesTo<EnemyExpeditionTrackerFactory>();
}

void CombatProjectInstaller::BindActorsAndNavigation(engine::DiContainer& container) {
    container.BindInterfacesTo<ActorsService>();
    // Another row of the world installer, placed here to follow the actors service.
    WorldProjectInstaller::BindNavigation(container);
}

void CombatProjectInstaller::BindAlerts(engine::DiContainer& container) {
    container.BindInterfacesTo<AlertService>();
}

void CombatProjectInstaller::BindEffectAreaFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<EffectAreaFactory>();
}

void CombatProjectInstaller::BindProjectilePool(engine::DiContainer& container) {
    container.BindInterfacesTo<ProjectilePool>();
}

}  // namespace game
