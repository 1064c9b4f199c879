/*
 * Works out how many one-pack daily purchases are left from the remote limit and the saved count.
 */
#include "shop/offers/dialogs/resources/DailyResourcesAllowance.h"

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "foundation/contracts/shop/IStoreSaveService.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

DailyResourcesAllowance DailyResourcesAllowance::Read(IConfigsService& configs,
                                                      IStoreSaveService& saves) {
    const int limit = configs.RemoteGameConfig().shopBalance.dailyResourcePurchaseCount;
    const ShopPurchaseInfo* purchase = saves.LoadPurchaseInfo(StoreProductTypeId::DailyResources1x);
    // With no saved record the whole limit is left. With a limit of 3 and one purchase recorded,
    // the result is 3 and 2.
    return {limit, purchase == nullptr ? limit : limit - purchase->purchaseCount};
}

}  // namespace game
