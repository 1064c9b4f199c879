/*
 * Turns the shop balance into purchase records and hands them to the two supply boxes. Injection
 * runs the base group's part first, then ConstructGroup, which gives each box an ad record, a
 * price record and a key record, in that order, plus its reset days. The balance is read only
 * there, so a later change to it reaches the boxes only when that method runs again.
 */
#include "shop/ui/SupplyCrateGroup.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/balance/ShopBalance.h"
#include "persistence/records/ShopRequests.h"
#include "shop/ui/SupplyBoxWidget.h"
#include "shop/ui/SupplyBoxWidgetBetter.h"

namespace game {
namespace {

// Register count and reward are fixed at one crate; only identifier, payment and cost vary. For
// RewardAd records iapBundle carries the ad placement.
PurchaseData SupplyRecord(const char* identifier, PaymentTypeId payment, int cost,
                          const char* adPlacement = "") {
    PurchaseData data;
    data.purchaseGuid = identifier;
    data.purchaseRegisterCount = 1;
    data.paymentTypeId = payment;
    data.costAmount = cost;
    data.rewardAmount = 1;
    data.iapBundle = adPlacement;
    data.singlePurchase = true;
    return data;
}

}  // namespace

void SupplyCrateGroup::Describe(engine::Schema<SupplyCrateGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("simpleBox", &SupplyCrateGroup::simpleBox);
    s.Field("betterBox", &SupplyCrateGroup::betterBox);
}

void SupplyCrateGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SupplyCrateGroup::ConstructGroup);
}

void SupplyCrateGroup::ConstructGroup(IConfigsService& configsService) {
    const ShopBalance& balance = configsService.RemoteGameConfig().shopBalance;
    if (SupplyBoxWidget* simple = simpleBox.Get()) {
        simple->SetPurchaseConfigs(
            SupplyRecord(SIMPLE_REWARD_IDENTIFIER, PaymentTypeId::RewardAd, 1,
                         "AD_REWARDED_FREE_SUPPLY"),
            SupplyRecord(SIMPLE_PURCHASE_IDENTIFIER, PaymentTypeId::HardCurrency,
                         balance.simpleCratePrice),
            SupplyRecord(SIMPLE_PURCHASE_IDENTIFIER, PaymentTypeId::SilverKey, 1),
            balance.simpleCrateRewardDayReset);
    }
    if (SupplyBoxWidgetBetter* better = betterBox.Get()) {
        // This box has no gem price, so the same record fills both the price and the key place.
        const PurchaseData goldKey =
            SupplyRecord(BETTER_PURCHASE_IDENTIFIER, PaymentTypeId::GoldKey, 1);
        better->SetPurchaseConfigs(SupplyRecord(BETTER_REWARD_IDENTIFIER, PaymentTypeId::RewardAd,
                                                1, "AD_REWARDED_FREE_SUPPLY_BETTER"),
                                   goldKey, goldKey, balance.betterCrateRewardDayReset);
    }
}

}  // namespace game
