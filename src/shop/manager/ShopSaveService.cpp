/*
 * Forwards each request for the shop record to the save service, caching nothing here.
 */
#include "shop/manager/ShopSaveService.h"

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

std::shared_ptr<ShopSaveData> ShopSaveService::GetShopData() {
    return saveDataService_.LoadData<ShopSaveData>();
}

}  // namespace game
