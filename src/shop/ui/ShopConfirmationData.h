#pragma once

#include <string>
#include <utility>

#include "config/balance/QualityGrade.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "persistence/records/ShopRequests.h"

namespace game {

// What the purchase confirmation sells and how it describes the goods. The plain record
// describes nothing; each kind below names its goods.
struct ShopConfirmationData {
    explicit ShopConfirmationData(PurchaseData buttonData) : ButtonData(std::move(buttonData)) {}
    virtual ~ShopConfirmationData() = default;
    ShopConfirmationData(const ShopConfirmationData&) = default;
    ShopConfirmationData& operator=(const ShopConfirmationData&) = default;

    PurchaseData ButtonData;
};

// An amount of coins (SoftCurrency) or gems (any other kind).
struct ShopConfirmationCurrencyData final : ShopConfirmationData {
    ShopConfirmationCurrencyData(CurrencyType type, PurchaseData purchase)
        : ShopConfirmationData(std::move(purchase)), currencyType(type) {}

    CurrencyType currencyType;
};

// An amount of one material, by its resource key.
struct ShopConfirmationMaterialData final : ShopConfirmationData {
    ShopConfirmationMaterialData(std::string key, PurchaseData purchase)
        : ShopConfirmationData(std::move(purchase)), materialKey(std::move(key)) {}

    std::string materialKey;
};

// One equipment item of that model and quality.
struct ShopConfirmationEquipmentData final : ShopConfirmationData {
    ShopConfirmationEquipmentData(std::string configId, ItemQuality quality, PurchaseData purchase)
        : ShopConfirmationData(std::move(purchase)),
          equipmentConfigId(std::move(configId)),
          itemQuality(quality) {}

    std::string equipmentConfigId;
    ItemQuality itemQuality;
};

}  // namespace game
