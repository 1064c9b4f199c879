/*
 * Reads and resets purchase records in the shop save data by product type. RecordIdentifier turns
 * the type into the record's key through its configuration, and both the lookup and the reset use
 * it, so they address the same record.
 */
#include "shop/store/StoreSaveService.h"

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

// If EnumText gives "Gems" for a free product's type, its key is "Gems_free".
std::string PurchaseRecordIdentifier(const StoreProductConfig& config) {
    if (config.paymentTypeId == PaymentTypeId::Free) {
        return EnumText(config.type) + "_free";
    }
    return config.identifier;
}

std::string StoreSaveService::RecordIdentifier(StoreProductTypeId type) const {
    const ConfigPtr<StoreProductConfig> config = configs_.GetStoreProductConfigByType(type);
    return config ? PurchaseRecordIdentifier(*config) : std::string();
}

// A record whose count is 0 answers false, just like a missing record.
bool StoreSaveService::IsProductPurchased(StoreProductTypeId type) {
    const ShopPurchaseInfo* purchase = LoadPurchaseInfo(type);
    return purchase != nullptr && purchase->purchaseCount > 0;
}

void StoreSaveService::ResetPurchaseCount(StoreProductTypeId type) {
    const std::string identifier = RecordIdentifier(type);
    // Without a key there is nothing to reset, so the save data is neither loaded nor written.
    if (identifier.empty()) {
        return;
    }
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    shop->ResetPurchaseCount(identifier);
    saveDataService_.SaveData(shop);
}

// Null means either no key for the type or no record under it; callers must test before reading.
const ShopPurchaseInfo* StoreSaveService::LoadPurchaseInfo(StoreProductTypeId type) {
    const std::string identifier = RecordIdentifier(type);
    if (identifier.empty()) {
        return nullptr;
    }
    return saveDataService_.LoadData<ShopSaveData>()->FindPurchase(identifier);
}

}  // namespace game
