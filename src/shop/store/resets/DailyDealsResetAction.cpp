#include "shop/store/resets/DailyDealsResetAction.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/random/Random.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/store/resets/DailyDeals.h"

namespace game {
void DailyDealsResetAction::Reset() {
    const std::shared_ptr<ShopSaveData> shop = saves_.LoadData<ShopSaveData>();
    // The deals draw from the day's own state: the game's random sequence, which a run replays
    // from its seed, goes on as if the store had drawn nothing.
    const engine::RandomStateScope dayDraws(
        static_cast<std::uint32_t>(shop->lastDailyShopResetTime));
    shop->dailyEquipment.clear();
    shop->dailyMaterials.clear();
    std::erase_if(shop->purchases, [](const ShopPurchaseInfo& purchase) {
        return purchase.guid && purchase.guid->find(DAILY_PURCHASE_SUB_STRING) != std::string::npos;
    });
    shop->dailyMaterials = DrawMaterialDeals(configs_, inventory_, MATERIAL_OFFERS_AMOUNT);
    shop->dailyEquipment = DrawEquipmentDeals(configs_, EQUIPMENT_OFFERS_AMOUNT);
    saves_.SaveData(shop);
}

}  // namespace game
