/*
 * Requests a crate paid by a rewarded ad or by the VIP free reward, and reports the opening once
 * the purchase succeeds. GetPurchaseData stores the payment type and the paid button's crate
 * request, and PurchaseDone reads them back, so the report describes the last request built.
 */
#include "shop/crates/OpenCrateForFreeButton.h"

#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "shop/crates/CrateOpenButton.h"

namespace game {

void OpenCrateForFreeButton::Describe(engine::Schema<OpenCrateForFreeButton>& s) {
    s.Base<ShopButton>();
    s.Field("crateOpenButton", &OpenCrateForFreeButton::crateOpenButton);
}

void OpenCrateForFreeButton::InjectFrom(engine::IInstantiator& instantiator) {
    ShopButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OpenCrateForFreeButton::ConstructFreeCrate);
}

void OpenCrateForFreeButton::ConstructFreeCrate(IAnalyticsService& analyticsService,
                                                IPremiumFacade& premiumFacade) {
    analyticsService_ = &analyticsService;
    premiumFacade_ = &premiumFacade;
}

ShopPurchase OpenCrateForFreeButton::GetPurchaseData() {
    // Decided anew for each request; with no facade injected the payment is the ad.
    paymentTypeId_ = premiumFacade_ != nullptr && premiumFacade_->CanGetRewardForFree()
                         ? PaymentTypeId::RewardAdVip
                         : PaymentTypeId::RewardAd;
    // With no paid button linked, the stored request stays as it was.
    if (const CrateOpenButton* paid = crateOpenButton.Get()) {
        cratePurchaseData_ = paid->GetCratePurchaseData();
    }
    return ShopButton::GetPurchaseData();
}

void OpenCrateForFreeButton::PurchaseDone(PurchaseResult result) {
    ShopButton::PurchaseDone(result);
    // The base class handles every result, but only a success is reported.
    if (result != PurchaseResult::Success || analyticsService_ == nullptr) {
        return;
    }
    analyticsService_->SendCrateOpen({static_cast<int>(cratePurchaseData_.crateType),
                                      static_cast<int>(paymentTypeId_), cratePurchaseData_.count,
                                      0});
}

}  // namespace game
