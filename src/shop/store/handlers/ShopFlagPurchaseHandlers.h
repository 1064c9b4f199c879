/*
 * Declares a shared handler for products owned through a flag, and three final handlers that bind
 * it to their own flag. The container builds each from the save service alone, as its Deps says.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStorePurchaseHandler.h"

namespace game {

class ISaveDataService;
// A forward declaration is enough to name a pointer to member; the full record is needed only
// where the pointer is applied.
class ShopSaveData;

// Owning the product is one flag of the shop record, set and saved.
class ShopFlagPurchaseHandler : public IStorePurchaseHandler {
public:
    void HandlePurchase(const StoreProductConfig& config) override;

protected:
    // Protected, so only a derived handler can choose the flag.
    ShopFlagPurchaseHandler(ISaveDataService& saveDataService, bool ShopSaveData::*flag)
        : saveDataService_(saveDataService), flag_(flag) {}

private:
    // Held by reference, so the save service must outlive the handler.
    ISaveDataService& saveDataService_;
    bool ShopSaveData::*flag_;
};

class TripleDamagePurchaseHandler final : public ShopFlagPurchaseHandler {
public:
    using Deps = engine::Deps<ISaveDataService>;
    explicit TripleDamagePurchaseHandler(ISaveDataService& saveDataService);
};

class ScavengersBoostPurchaseHandler final : public ShopFlagPurchaseHandler {
public:
    using Deps = engine::Deps<ISaveDataService>;
    explicit ScavengersBoostPurchaseHandler(ISaveDataService& saveDataService);
};

class IncreasedLootPurchaseHandler final : public ShopFlagPurchaseHandler {
public:
    using Deps = engine::Deps<ISaveDataService>;
    explicit IncreasedLootPurchaseHandler(ISaveDataService& saveDataService);
};

}  // namespace game
