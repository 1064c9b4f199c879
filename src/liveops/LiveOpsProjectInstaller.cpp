/*
 * Registers the live-ops services with the project's dependency container, one function per
 * feature. The functions are static and keep no state: each adds its rows to the container it is
 * given, and the caller decides the order. Services are bound by their interfaces, so consumers
 * ask for an interface and not for the concrete class named here. Larger features sit behind a
 * facade that is resolved from a sub-container, which its own installer fills.
 */
#include "liveops/LiveOpsProjectInstaller.h"

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "economy/resources/IRewardService.h"
#include "engine/di/DiContainer.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumTimeService.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICinematicState.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "hub/buildings/IRepairableFacade.h"
#include "liveops/battlepass/BattlepassService.h"
#include "liveops/boosts/BoostsService.h"
#include "liveops/challenges/ChallengeFactory.h"
#include "liveops/challenges/ChallengesFacade.h"
#include "liveops/featureunlock/FeatureUnlockDialogOpener.h"
#include "liveops/featureunlock/FeatureUnlockService.h"
#include "liveops/perks/PerkService.h"
#include "liveops/premium/IPremiumSaveService.h"
#include "liveops/premium/PremiumFacade.h"
#include "liveops/premium/PremiumInstaller.h"
#include "liveops/race/IRaceEventAnalyticsService.h"
#include "liveops/race/IRaceEventBotSkinsService.h"
#include "liveops/race/IRaceEventParticipantsFactory.h"
#include "liveops/race/IRaceEventPlayerService.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "liveops/race/RaceEventFacade.h"
#include "liveops/race/RaceEventInstaller.h"
#include "liveops/race/ShowRaceEventOfferCommand.h"
#include "liveops/skinspass/SkinsBattlepassFacade.h"
#include "liveops/skinspass/SkinsBattlepassInstaller.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

// Both rows are NonLazy, so they are created with the container and do not wait for a first
// request. They share the project container directly, without a sub-container.
void LiveOpsProjectInstaller::BindChallenges(engine::DiContainer& container) {
    container.BindInterfacesTo<ChallengesFacade>().NonLazy();
    container.BindInterfacesTo<ChallengeFactory>().NonLazy();
}

// Not marked NonLazy, so this row by itself does not force the service to be created at startup.
void LiveOpsProjectInstaller::BindBattlepass(engine::DiContainer& container) {
    container.BindInterfacesTo<BattlepassService>();
}

void LiveOpsProjectInstaller::BindPerks(engine::DiContainer& container) {
    container.BindInterfacesTo<PerkService>();
}

// The installer's inner bindings stay in the sub-container; the project container sees the
// interfaces of the facade alone. A service that the rest of the game must inject directly needs a
// row here.
void LiveOpsProjectInstaller::BindSkinsBattlepass(engine::DiContainer& container) {
    container.BindInterfacesTo<SkinsBattlepassFacade>()
        .FromSubContainerResolve<SkinsBattlepassInstaller>()
        .NonLazy();
}

// Follows the same pattern as the skins battle pass: inner bindings live in the sub-container and
// the facade is created eagerly.
void LiveOpsProjectInstaller::BindPremium(engine::DiContainer& container) {
    container.BindInterfacesTo<PremiumFacade>()
        .FromSubContainerResolve<PremiumInstaller>()
        .NonLazy();
}

// The service and the dialog opener are separate rows, so code that only asks whether a feature is
// unlocked does not depend on the opener.
void LiveOpsProjectInstaller::BindFeatureUnlocks(engine::DiContainer& container) {
    container.BindInterfacesTo<FeatureUnlockService>();
    container.BindInterfacesTo<FeatureUnlockDialogOpener>();
}

void LiveOpsProjectInstaller::BindRaceEvent(engine::DiContainer& container) {
    container.BindInterfacesTo<RaceEventFacade>()
        .FromSubContainerResolve<RaceEventInstaller>()
        .NonLazy();
    // Bound in the project container itself, outside the race event's sub-container, so it can be
    // injected without going through the facade.
    container.BindInterfacesTo<ShowRaceEventOfferCommand>();
}

void LiveOpsProjectInstaller::BindBoosts(engine::DiContainer& container) {
    container.BindInterfacesTo<BoostsService>();
}

}  // namespace game
