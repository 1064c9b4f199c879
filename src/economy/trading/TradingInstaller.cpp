/*
 * Binds the trading classes to their interfaces in the container, so that other code asks for the
 * interfaces and not for these types. The remaining services their constructors take, such as the
 * inventory, save data and time, are not bound here and have to be bound elsewhere.
 */
#include "economy/trading/TradingInstaller.h"

#include "config/IConfigsService.h"
#include "economy/trading/PendingTradeServices.h"
#include "economy/trading/TradeDataConverter.h"
#include "economy/trading/TradeOffersCreator.h"
#include "economy/trading/TradeService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "world/map/MapProvider.h"

namespace game {

void TradingInstaller::InstallBindings() {
    Container().BindInterfacesTo<TradeOffersCreator>();
    Container().BindInterfacesTo<TradeService>();
    Container().BindInterfacesTo<TradeDataConverter>();
    // TradeOffersCreator takes the gather need and the scavenger needs in its constructor, so it
    // cannot be built without bindings for them.
    Container().BindInterfacesTo<pending::GatherObjectiveNeed>();
    Container().BindInterfacesTo<pending::ScavengerUpgradeNeeds>();
}

}  // namespace game
