/*
 * Binds the economy's services into the container the caller passes in. The functions are static
 * and keep no state, so that container is the only thing they share. Simple services are bound
 * straight to their interfaces, trading is handed to an installer of its own, and the converter
 * facade is resolved from a child container. Nothing here calls the functions in sequence: the
 * caller decides which rows it wants and in what order they stand.
 */
#include "economy/EconomyProjectInstaller.h"

#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "economy/collecting/ResourceCollecting.h"
#include "economy/converters/ConverterFacade.h"
#include "economy/converters/ConverterFactory.h"
#include "economy/converters/ConvertersInstaller.h"
#include "economy/converters/IConverterBalance.h"
#include "economy/converters/IConverterFactory.h"
#include "economy/converters/IConvertersInfo.h"
#include "economy/loot/LootDropHolder.h"
#include "economy/loot/LootDropService.h"
#include "economy/resources/RewardService.h"
#include "economy/rewarded/RewardedSkipService.h"
#include "economy/sources/ResourceSupply.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/TradingInstaller.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/nests/IMutagenFlightTarget.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

void EconomyProjectInstaller::BindRewardedSkip(engine::DiContainer& container) {
    container.BindInterfacesTo<RewardedSkipService>();
}

void EconomyProjectInstaller::BindRewards(engine::DiContainer& container) {
    container.BindInterfacesTo<RewardService>();
}

// Unlike the converters, trading asks for no child container: its installer is run on the
// container passed in.
void EconomyProjectInstaller::BindTrading(engine::DiContainer& container) {
    container.Install<TradingInstaller>();
}

void EconomyProjectInstaller::BindLootDrops(engine::DiContainer& container) {
    container.BindInterfacesTo<LootDropService>();
}

void EconomyProjectInstaller::BindLootDropHolder(engine::DiContainer& container) {
    container.BindInterfacesTo<LootDropHolder>();
}

// ResourceCollecting lists ITickable beside IResourceCollecting in its contracts. Binding by
// interface rather than by class matters here, because the tick is what drops landed icons from
// its list.
void EconomyProjectInstaller::BindResourceCollecting(engine::DiContainer& container) {
    container.BindInterfacesTo<ResourceCollecting>();
}

void EconomyProjectInstaller::BindConverters(engine::DiContainer& container) {
    // The installer's bindings set up the child container, and the facade is resolved from there.
    // NonLazy has it created without waiting for something to ask for it first.
    container.BindInterfacesTo<ConverterFacade>()
        .FromSubContainerResolve<ConvertersInstaller>()
        .NonLazy();
}

void EconomyProjectInstaller::BindResourceSupply(engine::DiContainer& container) {
    container.BindInterfacesTo<ResourceSupply>();
}

// A separate row from the converter facade's, so a caller that needs both has to call both
// functions.
void EconomyProjectInstaller::BindConvertersFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<ConverterFactory>();
}

}  // namespace game
