#pragma once

#include "config/records/BattlepassConfig.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStorePurchaseHandler.h"

namespace game {

class IBattlepassTierUnlock;

// A paid tier of the season: the store runs it once the backend has validated the receipt.
class BattlepassTierPurchaseHandler : public IStorePurchaseHandler {
public:
    void HandlePurchase(const StoreProductConfig& config) override;

protected:
    BattlepassTierPurchaseHandler(IBattlepassTierUnlock& battlepass, BattlepassType tier)
        : battlepass_(battlepass), tier_(tier) {}

private:
    IBattlepassTierUnlock& battlepass_;
    BattlepassType tier_;
};

// The pass: the Premium tier.
class BattlepassWendrikPurchaseHandler final : public BattlepassTierPurchaseHandler {
public:
    using Deps = engine::Deps<IBattlepassTierUnlock>;
    explicit BattlepassWendrikPurchaseHandler(IBattlepassTierUnlock& battlepass)
        : BattlepassTierPurchaseHandler(battlepass, BattlepassType::Premium) {}
};

// The elite pass: the Elite tier.
class BattlepassPremiumPurchaseHandler final : public BattlepassTierPurchaseHandler {
public:
    using Deps = engine::Deps<IBattlepassTierUnlock>;
    explicit BattlepassPremiumPurchaseHandler(IBattlepassTierUnlock& battlepass)
        : BattlepassTierPurchaseHandler(battlepass, BattlepassType::Elite) {}
};

}  // namespace game
