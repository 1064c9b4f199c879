/*
 * Prices the best crate for the group's offer widget. Once the configuration service is injected,
 * four purchase records are built, for one and ten crates in gems and in platinum keys, and handed
 * to the widget, which chooses between them at its own refresh. A refresh of the group reaches the
 * widget first, then the shop buttons of the base.
 */
#include "shop/ui/RGradeGroup.h"

#include "config/IConfigsService.h"
#include "config/balance/ShopBalance.h"
#include "persistence/records/ShopRequests.h"
#include "shop/ui/RGradeOfferWidget.h"

namespace game {
namespace {

// The reward stays 1 whatever the size; ten crates show only in the count of 10 and in the cost.
PurchaseData BestCrateRecord(const char* identifier, PaymentTypeId payment, int cost, int count) {
    PurchaseData data;
    data.purchaseGuid = identifier;
    data.purchaseRegisterCount = count;
    data.paymentTypeId = payment;
    data.costAmount = cost;
    data.rewardAmount = 1;
    data.singlePurchase = true;
    return data;
}

}  // namespace

void RGradeGroup::Describe(engine::Schema<RGradeGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("offerWidget", &RGradeGroup::offerWidget);
}

void RGradeGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RGradeGroup::ConstructGroup);
}

void RGradeGroup::ConstructGroup(IConfigsService& configsService) {
    const ShopBalance& balance = configsService.RemoteGameConfig().shopBalance;
    if (RGradeOfferWidget* offer = offerWidget.Get()) {
        // The four parameters share one type, so order alone tells them apart: gems before keys,
        // one before ten.
        offer->SetPurchaseConfigs(
            BestCrateRecord(SINGLE_IDENTIFIER, PaymentTypeId::HardCurrency,
                            balance.bestCrateSinglePrice, 1),
            BestCrateRecord(TEN_IDENTIFIER, PaymentTypeId::HardCurrency, balance.bestCrateTenPrice,
                            10),
            BestCrateRecord(SINGLE_IDENTIFIER, PaymentTypeId::PlatinumKey, 1, 1),
            BestCrateRecord(TEN_IDENTIFIER, PaymentTypeId::PlatinumKey, 10, 10));
    }
}

void RGradeGroup::UpdateView() {
    if (RGradeOfferWidget* offer = offerWidget.Get()) {
        offer->UpdateView();
    }
    ShopDialogGroupWidget::UpdateView();
}

}  // namespace game
