/*
 * Registers the expedition services in a dependency injection container, split into static
 * functions so that the caller decides where each group of rows lands in the binding order. The
 * functions keep no state of their own: each one only adds rows to the container it is given, so
 * that container decides who can resolve them. Most rows expose a class through its interfaces
 * alone. The exceptions are the enemy tracker, which is fetched from the zones facade, the
 * location generator, which is an object the caller already has, and two services that can also be
 * resolved by their concrete class.
 */
#include "expeditions/ExpeditionsProjectInstaller.h"
#include "expeditions/map/ExpeditionMapNodePools.h"

#include "assets/IAssets.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/IEnemyExpeditionTrackerFactory.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "economy/collecting/IResourceCollecting.h"
#include "economy/loot/ILootDropHolder.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "expeditions/build/ExpeditionBuilder.h"
#include "expeditions/build/ExpeditionsFactory.h"
#include "expeditions/chests/WorldChestFactory.h"
#include "expeditions/chests/WorldChestsService.h"
#include "expeditions/chests/WorldGambleChestRepository.h"
#include "expeditions/generation/ExpeditionLocationGenerator.h"
#include "expeditions/map/ExpeditionMapTransition.h"
#include "expeditions/progress/ExpeditionProgress.h"
#include "expeditions/registries/ChestRegistryService.h"
#include "expeditions/registries/UniqueItemRegistryService.h"
#include "expeditions/run/ExpeditionEntryFee.h"
#include "expeditions/run/ExpeditionFinisher.h"
#include "expeditions/run/ExpeditionReferences.h"
#include "expeditions/run/ExpeditionResourceHandleService.h"
#include "expeditions/world/ExpeditionWorldObjectsSaveService.h"
#include "expeditions/zones/ZonesFacade.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"
#include "world/chests/IWorldChestFactory.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {

// The spawners reach the facade's own tracker, which the facade makes. A card's price is held
// across the scene change into the run, so it lives with the project.
void ExpeditionsProjectInstaller::BindZones(engine::DiContainer& container) {
    container.BindInterfacesTo<ZonesFacade>();
    // The tracker has no object of its own in the container: resolving it resolves IZonesFacade
    // and passes on the facade's tracker, so both routes reach the same spawn counts. The explicit
    // reference return type matters, because a deduced one would drop the reference and ask for a
    // copy.
    container.Bind<IEnemyExpeditionTrackerService>().FromMethod(
        [](engine::DiContainer& c) -> IEnemyExpeditionTrackerService& {
            return c.Resolve<IZonesFacade>().EnemyExpeditionTracker();
        });
    container.BindInterfacesTo<ExpeditionMapTransition>();
    container.BindInterfacesTo<ExpeditionEntryFee>();
}

// The three rows are exposed through interfaces only, so other code cannot resolve the concrete
// chest classes from these bindings.
void ExpeditionsProjectInstaller::BindWorldChests(engine::DiContainer& container) {
    container.BindInterfacesTo<WorldGambleChestRepository>();
    container.BindInterfacesTo<WorldChestsService>();
    container.BindInterfacesTo<WorldChestFactory>();
}

// The registries belong to whichever container is passed. Handing in the project's container would
// register them there instead of with one play scene.
void ExpeditionsProjectInstaller::BindSceneRegistries(engine::DiContainer& container) {
    container.BindInterfacesTo<UniqueItemRegistryService>();
    container.BindInterfacesTo<ChestRegistryService>();
}

void ExpeditionsProjectInstaller::BindProgress(engine::DiContainer& container) {
    container.BindInterfacesTo<ExpeditionProgress>();
}

void ExpeditionsProjectInstaller::BindBuilder(engine::DiContainer& container) {
    container.BindInterfacesTo<ExpeditionBuilder>();
}

void ExpeditionsProjectInstaller::BindLocationGenerator(engine::DiContainer& container,
                                                        ExpeditionLocationGenerator& generator) {
    // The generator exists before the binding, so the container serves that very object instead of
    // constructing one. The caller must keep it alive for as long as something may use it through
    // the container.
    container.BindInterfacesTo<ExpeditionLocationGenerator>().FromInstance(generator);
}

void ExpeditionsProjectInstaller::BindFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<ExpeditionsFactory>();
}

void ExpeditionsProjectInstaller::BindReferences(engine::DiContainer& container) {
    // Bound under its concrete class as well as its interfaces. Reducing this to interfaces only
    // would break the resolve for code that asks for ExpeditionReferences itself.
    container.BindInterfacesAndSelfTo<ExpeditionReferences>();
}

void ExpeditionsProjectInstaller::BindResourceHandle(engine::DiContainer& container) {
    container.BindInterfacesTo<ExpeditionResourceHandleService>();
}

void ExpeditionsProjectInstaller::BindFinisher(engine::DiContainer& container) {
    // As with the references, the finisher can be resolved by its own class too, and both ways
    // lead to the same row.
    container.BindInterfacesAndSelfTo<ExpeditionFinisher>();
}

void ExpeditionsProjectInstaller::BindWorldObjectsSave(engine::DiContainer& container) {
    container.BindInterfacesTo<ExpeditionWorldObjectsSaveService>();
}

void ExpeditionsProjectInstaller::BindMapNodePools(engine::DiContainer& container) {
    // Zone widgets and hubs get separate pools, each with its own row, so both bindings are needed
    // before map nodes of both kinds can be drawn from pools.
    container.BindInterfacesTo<ExpeditionMapZoneWidgetPool>();
    container.BindInterfacesTo<ExpeditionMapHubPool>();
}

}  // namespace game
