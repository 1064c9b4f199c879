/*
 * Shows one gem pack in one of two looks, chosen by whether the store counts its product as
 * purchased. Setup stores the product and amount, wires the button, writes all the texts and then
 * picks the look. The button's answer comes back to OnPurchaseResult, which starts the gem flight
 * and runs Setup again with the stored values, so the look follows the store's new state.
 */
#include "shop/ui/currency/GemsOfferWidget.h"

#include <utility>

#include "config/records/StoreProductConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/utils/NumberText.h"
#include "shop/offers/ui/OfferPurchaseButton.h"

namespace game {
namespace {

// Objects absent from the layout are ignored.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void GemsOfferWidget::Describe(engine::Schema<GemsOfferWidget>& s) {
    s.Field("purchaseButton", &GemsOfferWidget::purchaseButton);
    s.Field("rewardText", &GemsOfferWidget::rewardText);
    s.Field("firstPurchaseFlag", &GemsOfferWidget::firstPurchaseFlag);
    s.Field("bonusObject", &GemsOfferWidget::bonusObject);
    s.Field("bonusRewardText", &GemsOfferWidget::bonusRewardText);
    s.Field("extraRewardText", &GemsOfferWidget::extraRewardText);
}

void GemsOfferWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GemsOfferWidget::ConstructGems);
}

void GemsOfferWidget::ConstructGems(IStoreFacade& storeFacade, ICurrencyFlight& currencyFlight) {
    storeFacade_ = &storeFacade;
    currencyFlight_ = &currencyFlight;
}

void GemsOfferWidget::Setup(std::shared_ptr<const StoreProductConfig> product, int rewardAmount) {
    productConfig_ = std::move(product);
    rewardAmount_ = rewardAmount;
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        // The button's callback holds a Ref instead of this, and looks the widget up when the
        // answer arrives; if the widget is gone by then, the answer is dropped.
        const engine::Ref<GemsOfferWidget> self(this);
        button->Setup(
            productConfig_,
            [self](PurchaseResult result) {
                if (GemsOfferWidget* widget = self.Get()) {
                    widget->OnPurchaseResult(result);
                }
            },
            nullptr);
    }
    // Both looks get their texts whichever is shown: an amount of 500 writes 500 into the reward
    // and bonus texts and 1000 into the extra text.
    const std::string amount = Extensions::ToSeparated(rewardAmount_);
    for (const engine::Ref<engine::Text>& text : {rewardText, bonusRewardText}) {
        if (engine::Text* shown = text.Get()) {
            shown->SetText(amount);
        }
    }
    if (engine::Text* extra = extraRewardText.Get()) {
        extra->SetText(Extensions::ToSeparated(rewardAmount_ * 2));
    }
    // Without a product or a store the pack counts as not yet bought and keeps the first purchase
    // look.
    const bool purchased = productConfig_ != nullptr && storeFacade_ != nullptr &&
                           storeFacade_->IsPurchased(productConfig_->type);
    SetShown(firstPurchaseFlag, !purchased);
    SetShown(bonusObject, !purchased);
    if (engine::Text* reward = rewardText.Get()) {
        reward->gameObject()->SetActive(purchased);
    }
}

void GemsOfferWidget::OnPurchaseResult(PurchaseResult result) {
    if (result != PurchaseResult::Success || productConfig_ == nullptr) {
        return;
    }
    if (currencyFlight_ != nullptr) {
        const bool purchased =
            storeFacade_ != nullptr && storeFacade_->IsPurchased(productConfig_->type);
        const int flown = purchased ? rewardAmount_ * 2 : rewardAmount_;
        // The cast keeps the fraction: 7000 gems flown give 7000 / 14000 = 0.5, where integer
        // division would give 0.
        currencyFlight_->Show(transform()->Position(), CurrencyType::HardCurrency,
                              static_cast<float>(flown) / MAX_PARTICLE_COUNT, nullptr, nullptr, {},
                              {});
    }
    // Setup takes the pointer by value, so passing the member it is about to overwrite does not
    // lose the product.
    Setup(productConfig_, rewardAmount_);
}

}  // namespace game
