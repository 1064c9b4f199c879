/*
 * Records ownership of a boost by setting one boolean of the shop save record. The base class does
 * the loading, setting and saving, and each derived constructor only names its flag.
 */
#include "shop/store/handlers/ShopFlagPurchaseHandlers.h"

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

// The product config is ignored because the flag was fixed at construction. Setting a flag that is
// already true changes nothing, so a repeated grant is harmless.
void ShopFlagPurchaseHandler::HandlePurchase(const StoreProductConfig&) {
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    (*shop).*flag_ = true;
    saveDataService_.SaveData(shop);
}

TripleDamagePurchaseHandler::TripleDamagePurchaseHandler(ISaveDataService& saveDataService)
    : ShopFlagPurchaseHandler(saveDataService, &ShopSaveData::tripleDamagePurchased) {}

ScavengersBoostPurchaseHandler::ScavengersBoostPurchaseHandler(ISaveDataService& saveDataService)
    : ShopFlagPurchaseHandler(saveDataService, &ShopSaveData::scavengerBoostPurchased) {}

IncreasedLootPurchaseHandler::IncreasedLootPurchaseHandler(ISaveDataService& saveDataService)
    : ShopFlagPurchaseHandler(saveDataService, &ShopSaveData::increasedLootPurchased) {}

}  // namespace game
