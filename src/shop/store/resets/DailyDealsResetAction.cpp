#include "shop/store/resets/DailyDealsResetAction.h"

#include <array>
#include <memory>
#include <span>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/Helper.h"
#include "persistence/records/ShopSaveData.h"

namespace game {
namespace {

constexpr int kDealDiscount = 20;
constexpr float kMaterialDiscountChance = 0.35F;
constexpr float kEquipmentDiscountChance = 0.15F;

int DrawDiscount(float chance) {
    return Helper::RollChance(chance) ? kDealDiscount : 0;
}

}  // namespace

void DailyDealsResetAction::Reset() {
    const std::shared_ptr<ShopSaveData> shop = saves_.LoadData<ShopSaveData>();
    shop->dailyEquipment.clear();
    shop->dailyMaterials.clear();
    std::erase_if(shop->purchases, [](const ShopPurchaseInfo& purchase) {
        return purchase.guid && purchase.guid->find(DAILY_PURCHASE_SUB_STRING) != std::string::npos;
    });
    shop->dailyMaterials = MakeMaterialDeals();
    shop->dailyEquipment = MakeEquipmentDeals();
    saves_.SaveData(shop);
}

std::vector<DailyOfferData> DailyDealsResetAction::MakeMaterialDeals() {
    std::vector<std::string> chosen;
    while (static_cast<int>(chosen.size()) < MATERIAL_OFFERS_AMOUNT) {
        const MaterialResourceConfig* material = inventory_.GetPreferredMaterial(&chosen);
        if (material == nullptr) {
            engine::log::Error("Daily deals: only " + std::to_string(chosen.size()) +
                               " scrap materials to offer today");
            break;
        }
        chosen.push_back(material->key);
    }
    const MaterialResourceConfig* leastOwned = inventory_.GetLeastOwnedMaterial();
    const int leastOwnedDiscount =
        configs_.RemoteGameConfig().shopBalance.leastOwnedEquipmentMaterialDiscount;
    std::vector<DailyOfferData> deals;
    for (const std::string& key : chosen) {
        const bool isLeastOwned = leastOwned != nullptr && leastOwned->key == key;
        deals.push_back(
            {key, isLeastOwned ? leastOwnedDiscount : DrawDiscount(kMaterialDiscountChance)});
    }
    return deals;
}

std::vector<DailyOfferEquipmentData> DailyDealsResetAction::MakeEquipmentDeals() {
    std::vector<const EquipmentConfig*> equipment;
    if (const ConfigPtr<DatabaseConfig> database = configs_.Database()) {
        for (const auto& entry : database->equipment) {
            if (entry.Get() != nullptr) {
                equipment.push_back(entry.Get());
            }
        }
    }
    if (equipment.empty()) {
        engine::log::Error("Daily deals: the database holds no equipment to offer today");
        return {};
    }
    const ShopBalance& balance = configs_.RemoteGameConfig().shopBalance;
    const std::array<int, 2> weights{balance.dailyEquipmentFineWeight,
                                     balance.dailyEquipmentGreatWeight};
    const std::array<ItemQuality, 2> qualities{ItemQuality::Fine, ItemQuality::Great};
    std::vector<DailyOfferEquipmentData> deals;
    for (int i = 0; i < EQUIPMENT_OFFERS_AMOUNT; ++i) {
        DailyOfferEquipmentData deal;
        deal.key = equipment[engine::Random::Range(0, static_cast<int>(equipment.size()))]->Id;
        deal.quality = i == 0 ? ItemQuality::Fine
                              : Helper::WeightedRandom<ItemQuality>(std::span<const int>(weights),
                                                                    std::span(qualities));
        deal.discount = DrawDiscount(kEquipmentDiscountChance);
        deals.push_back(std::move(deal));
    }
    return deals;
}

}  // namespace game
