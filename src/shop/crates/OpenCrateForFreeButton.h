#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/records/ShopRequests.h"
#include "shop/buttons/ShopButton.h"

namespace game {

class CrateOpenButton;
class IAnalyticsService;
class IPremiumFacade;

// A box's free crate for a watched ad (or nothing while VIP makes rewards free). It only pays:
// the panel opens the crate when it hears the success, and this button reports the opening
// to analytics with what paid for it and nothing spent.
class OpenCrateForFreeButton final : public ShopButton {
public:
    // The paid button of the same panel, whose request this one opens.
    engine::Ref<CrateOpenButton> crateOpenButton;

    static void Describe(engine::Schema<OpenCrateForFreeButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructFreeCrate(IAnalyticsService& analyticsService, IPremiumFacade& premiumFacade);

    ShopPurchase GetPurchaseData() override;
    void PurchaseDone(PurchaseResult result) override;

    PaymentTypeId PaymentType() const { return paymentTypeId_; }

private:
    IAnalyticsService* analyticsService_ = nullptr;
    IPremiumFacade* premiumFacade_ = nullptr;
    PaymentTypeId paymentTypeId_ = PaymentTypeId::RewardAd;
    CratePurchaseData cratePurchaseData_;
};

}  // namespace game
