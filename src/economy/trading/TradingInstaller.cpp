#include "economy/trading/TradingInstaller.h"

#include "config/IConfigsService.h"
#include "economy/trading/PendingTradeServices.h"
#include "economy/trading/TradeService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"

namespace game {

void TradingInstaller::InstallBindings() {
    Container().BindInterfacesTo<pending::TradeOffersCreator>();
    Container().BindInterfacesTo<TradeService>();
    Container().BindInterfacesTo<pending::TradeDataConverter>();
}

}  // namespace game
