/*
 * Repeats a saved no-ads purchase to the SDK at start; with no record or an unset flag it makes no
 * SDK call.
 */
#include "liveops/premium/PremiumSaveService.h"

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

void PremiumSaveService::Initialize() {
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    if (shop != nullptr && shop->noAdsPurchased) {
        sdk_.NoAds();
    }
}

}  // namespace game
